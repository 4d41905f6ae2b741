/*
 * Reads and writes the gun page's per-record table entries, keeping the working copy's bytes and
 * the settings holders' texts in step. The getters prefer the text copy and fall back to the
 * working copy's bytes when the text gives no number. GunTablesOf builds the tables a fire macro
 * write sends through those same getters. The store functions write the bytes and the text
 * together, so reading back through the getters returns what was stored.
 */
#include "fire/gun_edits.h"

#include "fire/fire_operand_scan.h"
#include "image/holder_text.h"

#include <string>

namespace orln7a {

namespace {

// Record numbers are 1-based, so 0 and 11 are refused.
bool ValidRecord(int record) {
    return record >= 1 && record <= static_cast<int>(kFireMacroRecordCount);
}

std::size_t Index(int record) {
    return static_cast<std::size_t>(record - 1);
}

std::uint8_t ByteOf(const std::string& text, std::uint8_t fallback) {
    const auto value = ClampedNumber(text, 0, 255);
    // When ClampedNumber gives no number, that channel keeps the working copy's byte.
    return value ? static_cast<std::uint8_t>(*value) : fallback;
}

} // namespace

FireMacroTables GunTablesOf(const WorkingCopy& copy, const SettingsStore& store) {
    FireMacroTables tables;
    for (std::size_t i = 0; i < kFireMacroRecordCount; ++i) {
        const int record = static_cast<int>(i) + 1;
        tables.keys[i] = {copy.fireMacroKeyTable[3 * i], copy.fireMacroKeyTable[3 * i + 1],
                          copy.fireMacroKeyTable[3 * i + 2]};
        // A numeric text gets its complement recomputed by FromOffset. Otherwise both stored bytes
        // are copied, complement included, whether or not they match.
        if (ClampedNumber(store.yOffset[i], -128, 127))
            tables.yOffsets[i] = YOffsetPair::FromOffset(GunYOffsetOf(copy, store, record));
        else
            tables.yOffsets[i] = {copy.yOffsetTable[2 * i], copy.yOffsetTable[2 * i + 1]};
        tables.colors[i] = GunColourOf(copy, store, record);
    }
    return tables;
}

int GunYOffsetOf(const WorkingCopy& copy, const SettingsStore& store, int record) {
    if (!ValidRecord(record))
        return 0;
    const std::size_t i = Index(record);
    if (const auto offset = ClampedNumber(store.yOffset[i], -128, 127))
        return *offset;
    // Read as a signed byte, so 0xFD gives -3.
    return static_cast<std::int8_t>(copy.yOffsetTable[2 * i]);
}

FireMacroColor GunColourOf(const WorkingCopy& copy, const SettingsStore& store, int record) {
    if (!ValidRecord(record))
        return {};
    const std::size_t i = Index(record);
    const ColorTexts& texts = store.fireMacroColor[i];
    return {ByteOf(texts.r, copy.fireMacroColorTable[3 * i]),
            ByteOf(texts.g, copy.fireMacroColorTable[3 * i + 1]),
            ByteOf(texts.b, copy.fireMacroColorTable[3 * i + 2])};
}

int StoreGunYOffset(WorkingCopy& copy, SettingsStore& store, int record, long long offset, int y) {
    if (!ValidRecord(record))
        return 0;
    const std::size_t i = Index(record);
    YOffsetPair pair;
    // Bytes and text both hold the clamped offset: for y 100, an offset of 50 is stored as 27.
    const int stored = SetFireYOffset(pair, offset, y);
    copy.yOffsetTable[2 * i] = pair.value;
    copy.yOffsetTable[2 * i + 1] = pair.complement;
    store.yOffset[i] = std::to_string(stored);
    return stored;
}

void StoreGunColour(WorkingCopy& copy, SettingsStore& store, int record, FireMacroColor colour) {
    if (!ValidRecord(record))
        return;
    const std::size_t i = Index(record);
    copy.fireMacroColorTable[3 * i] = colour.red;
    copy.fireMacroColorTable[3 * i + 1] = colour.green;
    copy.fireMacroColorTable[3 * i + 2] = colour.blue;
    // Each channel's text is its decimal value, so GunColourOf reads the same colour back.
    store.fireMacroColor[i] = {std::to_string(colour.red), std::to_string(colour.green),
                               std::to_string(colour.blue)};
}

void StoreGunReleaseMode(FireMacroRecord& record, WorkingCopy& copy, int recordNumber,
                         bool stopOnRelease) {
    if (!ValidRecord(recordNumber))
        return;
    // Each key entry is 3 bytes, so record 2's type byte is at index 3.
    const std::size_t at = 3 * Index(recordNumber);
    KeyFunctionCode key{copy.fireMacroKeyTable[at], copy.fireMacroKeyTable[at + 1],
                        copy.fireMacroKeyTable[at + 2]};
    SetFireReleaseMode(record, key, stopOnRelease);
    // Only the type byte is copied back, since SetFireReleaseMode keeps p1 and p2. The check byte
    // is not re-stamped.
    copy.fireMacroKeyTable[at] = key.type;
}

} // namespace orln7a
