#pragma once

// The macro library of the storage mode in use, as the macro page and the button menu see it: a
// list of named macros, each with its stored content. In EEPROM mode that is the fixed table of
// 100 entries kept in "Macro.bin"; in driver mode the open list kept in "Driver_Macro.bin". The
// page works on positions in the list; which byte layout lies behind them is this class's
// business alone.
//
// Every operation either changes the library as asked or refuses and leaves it as it was. None
// writes a file: the caller saves after each change that succeeded (Save).

#include "common/bytes.h"
#include "common/result.h"
#include "macros/macro_content.h"
#include "macros/macro_library.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orln7a {

class MacroBook {
public:
    explicit MacroBook(bool eepromMode = true) : eeprom_(eepromMode) {}

    bool eepromMode() const { return eeprom_; }
    std::size_t Count() const;
    // The names in list order, as LB_PCMacroName and LB_Name show them.
    std::vector<std::string> Names() const;
    std::string Name(std::size_t index) const;
    const MacroName& NameBytes(std::size_t index) const;

    // New macros stop at 100 in EEPROM mode; the driver's list has no such end.
    bool CanCreate() const;
    // Appends an empty macro with this name and returns its position. A name whose 32 name bytes
    // equal those of a macro in the library is refused with "Str106"; a full library is refused
    // without a message key.
    Result<std::size_t> Create(std::string_view name);
    // Gives macro `index` a new name; a name already in the library (its own current name too)
    // is refused with "Str106".
    Status Rename(std::size_t index, std::string_view name);
    // Removes macro `index`; the macros after it move up by one.
    void Remove(std::size_t index);

    // The stored content of macro `index`, taken apart for the page.
    DecodedMacro Decode(std::size_t index) const;
    // `EncodeMacroLines` into macro `index`. In EEPROM mode a body that does not fit the block is
    // refused with "Str103" and the macro stays as it was; the driver's form keeps what fits.
    Status Encode(std::size_t index, const MacroLines& lines, const MacroPlayOptions& options);
    // The release mode written at once into the stored content (byte 0), as the option is
    // clicked. An empty macro takes it too; the next encode decides whether it is kept.
    void SetReleaseMode(std::size_t index, bool releaseStop);
    // The length byte of an EEPROM-mode macro (byte 1 of its block); 0 in driver mode, whose
    // table of blocks is empty. Insert-recording starts only while it is below 186.
    std::uint8_t BlockLength(std::size_t index) const;

    // Import one and import all from an export file's bytes (see macro_library.h for what is
    // refused). Import one returns the new macro's position.
    bool CanImportOne() const;
    Result<std::size_t> ImportOne(ByteView bytes);
    Status ImportAll(ByteView bytes);
    // The export files: one record, or the whole library in its file layout.
    Status ExportOne(std::size_t index, const std::filesystem::path& path) const;
    Status ExportAll(const std::filesystem::path& path) const;

    // `CheckPCMacro` or `CheckDriverPCMacro`: the library from the data folder. On an error the
    // library is left as it was.
    Status Load(const std::string& dataFolder);
    // `RefreshPCMacro` or `RefreshDriverPCMacro`: the library file written in full (atomically,
    // so a failed write keeps the old file whole). In driver mode the assigned copies then take
    // the content of the library macros of their names.
    Status Save(const std::string& dataFolder, DriverMacroLibrary& assigned) const;

    // The records behind the positions.
    const MacroEntry& entry(std::size_t index) const { return table_[index]; }
    const DriverMacroRecord& record(std::size_t index) const { return list_[index]; }

private:
    bool NameTaken(const MacroName& name) const;

    bool eeprom_;
    MacroLibrary table_{};    // EEPROM mode
    DriverMacroLibrary list_; // driver mode
};

} // namespace orln7a
