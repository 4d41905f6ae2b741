/*
 * Locates, reads and writes the general and driver macro library files in the data folder. The
 * Check functions load a library at start-up. The general library falls back to the built-in
 * resource and then writes itself out. The driver library is emptied when its file is absent.
 * Every write goes through WriteFileAtomically with bytes from the matching serialiser.
 */
#include "macros/macro_files.h"

#include "common/files.h"
#include "oem/resource_catalogue.h"

#include <system_error>

namespace orln7a {

// The file name is joined to dataFolder as plain text with no separator added, so the folder
// string supplies its own trailing separator when one is needed.
std::filesystem::path MacroLibraryPath(const std::string& dataFolder) {
    return std::filesystem::path(dataFolder + std::string(kMacroLibraryFileName));
}

std::filesystem::path DriverMacroLibraryPath(const std::string& dataFolder) {
    return std::filesystem::path(dataFolder + std::string(kDriverMacroLibraryFileName));
}

// Appends to the whole name rather than replacing an extension: "macros" gives "macros.bin", and
// "macros.bin" gives "macros.bin.bin".
std::filesystem::path MacroExportPath(const std::filesystem::path& chosen) {
    std::filesystem::path path = chosen;
    path += ".bin";
    return path;
}

Result<Bytes> ReadMacroFile(const std::filesystem::path& path) {
    return ReadWholeFile(path, kMaxMacroFileBytes);
}

Status CheckPCMacro(const std::string& dataFolder, MacroLibrary& library) {
    const auto path = MacroLibraryPath(dataFolder);
    std::error_code ec;
    const bool present = std::filesystem::exists(path, ec);
    // A failed existence check is reported as its own error, so a folder that cannot be searched
    // is not taken for a missing file.
    if (ec)
        return MakeError("", "cannot look for " + path.string() + ": " + ec.message());
    if (present) {
        auto bytes = ReadMacroFile(path);
        if (!bytes)
            return bytes.error();
        ReadMacroLibraryBytes(*bytes, library);
        return Ok();
    }
    // With no file, the built-in library is loaded if the resource opens, then written to disk so
    // the next start reads the file; without the resource the library is written as it stands.
    if (const auto builtIn = OpenDataResource(kDefaultMacroLibraryResource))
        ReadMacroLibraryBytes(*builtIn, library);
    return RefreshPCMacro(dataFolder, library);
}

Status CheckDriverPCMacro(const std::string& dataFolder, DriverMacroLibrary& library) {
    const auto path = DriverMacroLibraryPath(dataFolder);
    std::error_code ec;
    const bool present = std::filesystem::exists(path, ec);
    if (ec)
        return MakeError("", "cannot look for " + path.string() + ": " + ec.message());
    // An absent driver file is not an error and writes nothing; the library is just emptied.
    if (!present) {
        library.clear();
        return Ok();
    }
    auto bytes = ReadMacroFile(path);
    if (!bytes)
        return bytes.error();
    library = ReadDriverMacroLibraryBytes(*bytes);
    return Ok();
}

Status RefreshPCMacro(const std::string& dataFolder, const MacroLibrary& library) {
    return ExportMacroLibrary(MacroLibraryPath(dataFolder), library);
}

Status RefreshDriverPCMacro(const std::string& dataFolder, const DriverMacroLibrary& library,
                            DriverMacroLibrary& assigned) {
    Status written = ExportDriverMacroLibrary(DriverMacroLibraryPath(dataFolder), library);
    // The assigned list is refreshed even when the write fails; the write's status is returned
    // afterwards.
    RefreshDriverWriteMacro(library, assigned);
    return written;
}

Status ExportOneMacro(const std::filesystem::path& path, const MacroEntry& entry) {
    return WriteFileAtomically(path, MacroEntryBytes(entry));
}

Status ExportOneDriverMacro(const std::filesystem::path& path, const DriverMacroRecord& record) {
    return WriteFileAtomically(path, DriverMacroRecordBytes(record));
}

Status ExportMacroLibrary(const std::filesystem::path& path, const MacroLibrary& library) {
    return WriteFileAtomically(path, MacroLibraryBytes(library));
}

Status ExportDriverMacroLibrary(const std::filesystem::path& path,
                                const DriverMacroLibrary& library) {
    return WriteFileAtomically(path, DriverMacroLibraryBytes(library));
}

} // namespace orln7a
