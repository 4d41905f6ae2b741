/*
 * Converts the three per-record tables between their typed form and parameter-image bytes, and
 * builds the default tables. Encode and FireMacroWriteBlocks both lay the tables out through the
 * same three byte builders, so an image written locally and a write sent to the mouse carry
 * identical bytes. Decode reads the same offsets back. Both Decode and Encode refuse an image that
 * does not reach the end of the colour table.
 */
#include "fire/fire_macro_tables.h"

#include <algorithm>
#include <string>

namespace orln7a {

namespace {

// 0x0D0 + 30 = 0x0EE (238). The colour table lies past the key table (ends 0x09E) and the Y offset
// table (ends 0x0C4), so an image this long holds all three.
constexpr std::size_t kTablesEnd = kFireMacroColorTableAddress + kFireMacroColorTableSize;

constexpr std::array<FireMacroColor, kFireMacroRecordCount> kDefaultColors{{
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0xFF, 0x00},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0x80, 0x00},
    {0xFF, 0x00, 0x80},
    {0x00, 0xFF, 0x80},
    {0xFF, 0xFF, 0xFF},
}};

Error TooShort(std::size_t size) {
    return MakeError("", "a parameter image of " + std::to_string(size) +
                             " bytes does not reach the fire macro tables");
}

} // namespace

YOffsetPair YOffsetPair::FromOffset(int offset) {
    // Clamped first, then stored as a two's-complement byte: -3 gives 0xFD with complement 0x02,
    // and 0 gives 0x00 with 0xFF.
    const auto value = static_cast<std::uint8_t>(std::clamp(offset, -128, 127));
    return {value, static_cast<std::uint8_t>(~value)};
}

KeyFunctionCode FireMacroKeyFor(int record, bool stopOnRelease) {
    // Record 0 is taken as 1 and record 15 as 10.
    const int r = std::clamp(record, 1, static_cast<int>(kFireMacroRecordCount));
    // The +1 reaches the record's Length byte: record 3 points at kFireMacroAreaAddress + 2 x
    // kFireMacroRecordSize + 1.
    const unsigned address = kFireMacroAreaAddress + kFireMacroRecordSize * (r - 1) + 1;
    return MakeKeyFunctionCode(FireMacroKeyType(stopOnRelease),
                               static_cast<std::uint16_t>(address));
}

FireMacroTables DefaultFireMacroTables() {
    FireMacroTables tables;
    for (std::size_t i = 0; i < kFireMacroRecordCount; ++i) {
        // Each default key runs its own record and stops on release.
        tables.keys[i] = FireMacroKeyFor(static_cast<int>(i) + 1, true);
        tables.yOffsets[i] = YOffsetPair::FromOffset(0);
    }
    tables.colors = kDefaultColors;
    return tables;
}

Result<FireMacroTables> DecodeFireMacroTables(ByteView image) {
    if (image.size() < kTablesEnd)
        return TooShort(image.size());
    FireMacroTables tables;
    for (std::size_t i = 0; i < kFireMacroRecordCount; ++i) {
        // Record 4's key is at 0x089..0x08B, its Y pair at 0x0B6..0x0B7 and its colour at
        // 0x0D9..0x0DB.
        const std::size_t key = kFireMacroKeyTableAddress + 3 * i;
        tables.keys[i] = {image[key], image[key + 1], image[key + 2]};
        const std::size_t y = kYOffsetTableAddress + 2 * i;
        // The complement byte is taken as stored and not compared with the value.
        tables.yOffsets[i] = {image[y], image[y + 1]};
        const std::size_t c = kFireMacroColorTableAddress + 3 * i;
        tables.colors[i] = {image[c], image[c + 1], image[c + 2]};
    }
    return tables;
}

Status EncodeFireMacroTables(const FireMacroTables& tables, std::span<std::uint8_t> image) {
    if (image.size() < kTablesEnd)
        return TooShort(image.size());
    const auto keys = FireMacroKeyTableBytes(tables);
    const auto offsets = YOffsetTableBytes(tables);
    const auto colors = FireMacroColorTableBytes(tables);
    // The gaps 0x09E..0x0AF and 0x0C4..0x0CF are not written.
    std::copy(keys.begin(), keys.end(), image.begin() + kFireMacroKeyTableAddress);
    std::copy(offsets.begin(), offsets.end(), image.begin() + kYOffsetTableAddress);
    std::copy(colors.begin(), colors.end(), image.begin() + kFireMacroColorTableAddress);
    return Ok();
}

std::array<std::uint8_t, kFireMacroKeyTableSize> FireMacroKeyTableBytes(const FireMacroTables& t) {
    std::array<std::uint8_t, kFireMacroKeyTableSize> out{};
    for (std::size_t i = 0; i < kFireMacroRecordCount; ++i) {
        const auto bytes = t.keys[i].ToBytes();
        std::copy(bytes.begin(), bytes.end(), out.begin() + 3 * i);
    }
    return out;
}

std::array<std::uint8_t, kYOffsetTableSize> YOffsetTableBytes(const FireMacroTables& t) {
    std::array<std::uint8_t, kYOffsetTableSize> out{};
    for (std::size_t i = 0; i < kFireMacroRecordCount; ++i) {
        out[2 * i] = t.yOffsets[i].value;
        out[2 * i + 1] = t.yOffsets[i].complement;
    }
    return out;
}

std::array<std::uint8_t, kFireMacroColorTableSize>
FireMacroColorTableBytes(const FireMacroTables& t) {
    std::array<std::uint8_t, kFireMacroColorTableSize> out{};
    for (std::size_t i = 0; i < kFireMacroRecordCount; ++i) {
        out[3 * i] = t.colors[i].red;
        out[3 * i + 1] = t.colors[i].green;
        out[3 * i + 2] = t.colors[i].blue;
    }
    return out;
}

std::vector<FireMacroBlock> FireMacroWriteBlocks(const FireMacroTables& tables,
                                                 const FireMacroArea& area) {
    const auto keys = FireMacroKeyTableBytes(tables);
    const auto offsets = YOffsetTableBytes(tables);
    const auto colors = FireMacroColorTableBytes(tables);
    // Listed in sending order; the area block carries every record whole.
    return {
        {kFireMacroKeyTableAddress, Bytes(keys.begin(), keys.end())},
        {kYOffsetTableAddress, Bytes(offsets.begin(), offsets.end())},
        {kFireMacroColorTableAddress, Bytes(colors.begin(), colors.end())},
        {kFireMacroAreaAddress, Bytes(area.begin(), area.end())},
    };
}

} // namespace orln7a
