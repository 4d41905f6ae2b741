/*
 * Loads the optional gun-key list from the program folder and turns its ten 3-byte slots into
 * formatted code text, which SlotOf then searches. LoadGunKeyList checks the path, reads the file
 * with room for one extra byte, and hands the bytes to ParseGunKeyList. The parser refuses a wrong
 * length, or any slot that is neither empty nor a fire macro code. Only a successful parse sets
 * loaded, so a default-constructed list has every slot empty and matches nothing.
 */
#include "fire/gun_key_list.h"

#include "common/files.h"
#include "common/key_function_code.h"
#include "fire/gun_presets.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace orln7a {

namespace {

// Text of an unused slot: the constructor fills every slot with it, and SlotOf never reports it as
// a match.
constexpr std::string_view kEmptySlot = "000000";

} // namespace

GunKeyList::GunKeyList() {
    codes.fill(std::string(kEmptySlot));
}

int GunKeyList::SlotOf(std::string_view codeText) const {
    // Only six-character text can equal a stored slot, so anything else fails early; an unloaded
    // list answers 0 for every code.
    if (!loaded || codeText.size() != 6)
        return 0;
    std::string wanted(codeText);
    // Matching ignores case: input such as "0c0107" is raised to "0C0107" before the search.
    for (char& c : wanted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (wanted == kEmptySlot)
        return 0;
    int found = 0;
    // The loop does not stop at the first hit, so the highest matching slot wins: a code held in
    // slots 2 and 7 gives 7.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == wanted)
            found = static_cast<int>(i) + 1;
    return found;
}

Result<GunKeyList> ParseGunKeyList(ByteView bytes) {
    if (bytes.size() != kGunKeyListSize)
        return MakeError("", "the gun-key list holds " + std::to_string(bytes.size()) +
                                 " bytes instead of " + std::to_string(kGunKeyListSize));
    GunKeyList list;
    for (std::size_t i = 0; i < kGunKeySlotCount; ++i) {
        // Slot i uses bytes 3i to 3i+2, so slot 1 is bytes 0..2 and slot 10 is bytes 27..29.
        const KeyFunctionCode code{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
        const bool empty = code == KeyFunctionCode{};
        // A default-constructed code marks an empty slot and is accepted; any other code must pass
        // IsFireMacroCode, or the whole list is refused.
        if (!empty && !IsFireMacroCode(code))
            return MakeError("", "slot " + std::to_string(i + 1) + " of the gun-key list holds " +
                                     FormatKeyFunctionCode(code) +
                                     ", which is not a fire macro code");
        list.codes[i] = FormatKeyFunctionCode(code);
    }
    // Set only after every slot has passed, so a refused list is never seen as loaded.
    list.loaded = true;
    return list;
}

Result<GunKeyList> LoadGunKeyList(std::string_view programFolder) {
    std::string path(programFolder);
    path += kGunKeyListFileName;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing file gives an unloaded list rather than an error, and this test runs before the
    // error check.
    if (status.type() == std::filesystem::file_type::not_found)
        return GunKeyList{};
    if (error)
        return MakeError("", "cannot examine " + path + ": " + error.message());
    if (status.type() != std::filesystem::file_type::regular)
        return MakeError("", path + " is not a file");
    // One byte more than a good list, so that a longer file is seen as damaged rather than
    // refused as too large to read.
    auto bytes = ReadWholeFile(path, kGunKeyListSize + 1);
    if (!bytes)
        return bytes.error();
    auto list = ParseGunKeyList(*bytes);
    if (!list)
        return MakeError("", path + ": " + list.error().detail);
    return list;
}

} // namespace orln7a
