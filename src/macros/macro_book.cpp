#include "macros/macro_book.h"

#include "macros/macro_files.h"

#include <algorithm>

namespace orln7a {

namespace {

Error Duplicate(std::string_view name) {
    return MakeError("Str106",
                     "a macro named \"" + std::string(name) + "\" is already in the library");
}

} // namespace

std::size_t MacroBook::Count() const {
    return eeprom_ ? MacroLibraryCount(table_) : list_.size();
}

std::vector<std::string> MacroBook::Names() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Count(); ++i)
        names.push_back(Name(i));
    return names;
}

std::string MacroBook::Name(std::size_t index) const {
    return MacroNameText(NameBytes(index));
}

const MacroName& MacroBook::NameBytes(std::size_t index) const {
    return eeprom_ ? table_[index].name : list_[index].name;
}

bool MacroBook::NameTaken(const MacroName& name) const {
    for (std::size_t i = 0; i < Count(); ++i)
        if (NameBytes(i) == name)
            return true;
    return false;
}

bool MacroBook::CanCreate() const {
    return !eeprom_ || Count() < kMacroLibrarySize;
}

Result<std::size_t> MacroBook::Create(std::string_view name) {
    if (!CanCreate())
        return MakeError("", "the macro library holds 100 macros");
    const MacroName bytes = MacroNameStrToUnicode(name);
    if (NameTaken(bytes))
        return Duplicate(name);
    const std::size_t index = Count();
    if (eeprom_) {
        table_[index] = MacroEntry{bytes, {}};
    } else {
        DriverMacroRecord record;
        record.name = bytes;
        list_.push_back(record);
    }
    return index;
}

Status MacroBook::Rename(std::size_t index, std::string_view name) {
    if (index >= Count())
        return MakeError("", "no macro is selected");
    const MacroName bytes = MacroNameStrToUnicode(name);
    if (NameTaken(bytes))
        return Duplicate(name);
    if (eeprom_)
        table_[index].name = bytes;
    else
        list_[index].name = bytes;
    return Ok();
}

void MacroBook::Remove(std::size_t index) {
    if (index >= Count())
        return;
    if (eeprom_) {
        table_[index] = MacroEntry{};
        CompactMacroLibrary(table_);
    } else {
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

DecodedMacro MacroBook::Decode(std::size_t index) const {
    if (index >= Count())
        return {};
    return eeprom_ ? DecodeMacroContent(table_[index].block)
                   : DecodeMacroContent(list_[index].content);
}

Status MacroBook::Encode(std::size_t index, const MacroLines& lines,
                         const MacroPlayOptions& options) {
    if (index >= Count())
        return MakeError("", "no macro is selected");
    if (eeprom_)
        return EncodeMacroLines(lines, options, table_[index].block);
    EncodeMacroLines(lines, options, list_[index].content);
    return Ok();
}

void MacroBook::SetReleaseMode(std::size_t index, bool releaseStop) {
    if (index >= Count())
        return;
    const std::uint8_t mode = releaseStop ? 1 : 0;
    if (eeprom_) {
        MacroBlock& block = table_[index].block;
        // An empty block keeps its first three bytes zero; the mode then waits for the next
        // encode, which writes it with the body.
        if (block[1] == 0 || block[1] == 0xFF)
            return;
        block[0] = mode;
    } else {
        DriverMacroContent& content = list_[index].content;
        const int length = content[1] << 8 | content[2];
        if (length == 0 || length == 0xFFFF)
            return;
        content[0] = mode;
    }
}

std::uint8_t MacroBook::BlockLength(std::size_t index) const {
    return eeprom_ && index < Count() ? table_[index].block[1] : 0;
}

bool MacroBook::CanImportOne() const {
    return eeprom_ ? CanImportOneMacro(table_) : CanImportOneDriverMacro(list_);
}

Result<std::size_t> MacroBook::ImportOne(ByteView bytes) {
    return eeprom_ ? ImportOneMacro(table_, bytes) : ImportOneDriverMacro(list_, bytes);
}

Status MacroBook::ImportAll(ByteView bytes) {
    return eeprom_ ? ImportMacroLibrary(table_, bytes) : ImportDriverMacroLibrary(list_, bytes);
}

Status MacroBook::ExportOne(std::size_t index, const std::filesystem::path& path) const {
    if (index >= Count())
        return MakeError("", "no macro is selected");
    return eeprom_ ? ExportOneMacro(path, table_[index]) : ExportOneDriverMacro(path, list_[index]);
}

Status MacroBook::ExportAll(const std::filesystem::path& path) const {
    return eeprom_ ? ExportMacroLibrary(path, table_) : ExportDriverMacroLibrary(path, list_);
}

Status MacroBook::Load(const std::string& dataFolder) {
    if (eeprom_) {
        MacroLibrary table = table_;
        if (Status loaded = CheckPCMacro(dataFolder, table); !loaded)
            return loaded;
        table_ = table;
        return Ok();
    }
    DriverMacroLibrary list;
    if (Status loaded = CheckDriverPCMacro(dataFolder, list); !loaded)
        return loaded;
    list_ = std::move(list);
    return Ok();
}

Status MacroBook::Save(const std::string& dataFolder, DriverMacroLibrary& assigned) const {
    if (eeprom_)
        return RefreshPCMacro(dataFolder, table_);
    return RefreshDriverPCMacro(dataFolder, list_, assigned);
}

} // namespace orln7a
