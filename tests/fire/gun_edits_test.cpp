/*
 * Checks that each gun edit writes a record's entry into the working copy's byte tables and the
 * settings store's text copies together, and that GunYOffsetOf, GunColourOf and GunTablesOf agree
 * with what was stored. Every case builds a fresh Tables, so both copies start equal to the
 * defaults and no edit leaks into the next case.
 */
#include "fire/gun_edits.h"

#include "fire/fire_operand_scan.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

// The default tables, as the working copy and the text copies hold them after a read.
struct Tables {
    // Serialises the default tables into the working copy's three byte tables and gives every
    // record a text offset of "0" and its default colour as decimal strings, so both copies
    // describe the same tables.
    Tables() {
        const FireMacroTables d = DefaultFireMacroTables();
        const auto keys = FireMacroKeyTableBytes(d);
        const auto offsets = YOffsetTableBytes(d);
        const auto colours = FireMacroColorTableBytes(d);
        std::copy(keys.begin(), keys.end(), copy.fireMacroKeyTable.begin());
        std::copy(offsets.begin(), offsets.end(), copy.yOffsetTable.begin());
        std::copy(colours.begin(), colours.end(), copy.fireMacroColorTable.begin());
        // Index i holds record i + 1, the same mapping the tests below use as record - 1.
        for (std::size_t i = 0; i < 10; ++i) {
            store.yOffset[i] = "0";
            const auto& c = d.colors[i];
            store.fireMacroColor[i] = {std::to_string(c.red), std::to_string(c.green),
                                       std::to_string(c.blue)};
        }
    }
    WorkingCopy copy;
    SettingsStore store;
};

TEST(GunEditsTest, YOffsetGoesToTheTableAndItsTextCopyTogether) {
    struct Case {
        int record;
        long long offset;
        int y;
        int stored;
    };
    // The stored offset is clamped to -128..127 and kept so that y plus it stays at most 127:
    // record 1 at y 100 asks for 50 and gets 127 - 100 = 27, record 5 at y 127 gets 0, and 300 and
    // -200 clamp to 127 and -128.
    const Case cases[] = {
        {1, 50, 100, 27},    // Y + offset may not pass 127
        {10, -128, 0, -128}, // the lowest offset with no Y step
        {7, -9, 4, -9},      {3, 300, 0, 127}, {5, 1, 127, 0}, {2, -200, 5, -128},
    };
    for (const Case& c : cases) {
        Tables t;
        EXPECT_EQ(StoreGunYOffset(t.copy, t.store, c.record, c.offset, c.y), c.stored);
        const std::size_t i = static_cast<std::size_t>(c.record - 1);
        // Each record takes two bytes, the offset as a signed byte and then its complement, so 27
        // (0x1B) is followed by 0xE4.
        EXPECT_EQ(static_cast<std::int8_t>(t.copy.yOffsetTable[2 * i]), c.stored);
        EXPECT_EQ(t.copy.yOffsetTable[2 * i + 1],
                  static_cast<std::uint8_t>(~t.copy.yOffsetTable[2 * i]));
        EXPECT_EQ(t.store.yOffset[i], std::to_string(c.stored));
        EXPECT_EQ(GunYOffsetOf(t.copy, t.store, c.record), c.stored);
        EXPECT_EQ(GunTablesOf(t.copy, t.store).yOffsets[i].Offset(), c.stored);
    }
    // No such record: nothing changes.
    for (const int record : {0, 11}) {
        Tables t;
        const Tables before;
        // Records 0 and 11 lie outside 1..10, so the call returns 0 and both copies still equal a
        // fresh default.
        EXPECT_EQ(StoreGunYOffset(t.copy, t.store, record, 5, 0), 0);
        EXPECT_EQ(t.copy, before.copy);
        EXPECT_EQ(t.store, before.store);
    }
}

TEST(GunEditsTest, TheWrittenTablesFollowTheTextCopiesAsTheImageBuilderDoes) {
    struct Case {
        const char* what;
        std::string yText;
        ColorTexts colour;
        int offset;
        FireMacroColor expected;
    };
    // Record 4: default colour FF FF 00, offset pair 00 FF in the working copy.
    const Case cases[] = {
        {"numbers", "-5", {"1", "2", "3"}, -5, {1, 2, 3}},
        {"out of range", "-300", {"300", "-4", "255"}, -128, {255, 0, 255}},
        {"no numbers keep the bytes", "x", {"", "g", "7"}, 0, {0xFF, 0xFF, 7}},
    };
    for (const Case& c : cases) {
        Tables t;
        t.store.yOffset[3] = c.yText;
        t.store.fireMacroColor[3] = c.colour;
        // GunTablesOf parses the text copies and clamps them: offset -300 becomes -128, colour 300
        // becomes 255 and -4 becomes 0. Text that is no number keeps the working copy's byte, so
        // "" and "g" keep 0xFF and "x" keeps offset 0.
        const FireMacroTables tables = GunTablesOf(t.copy, t.store);
        EXPECT_EQ(tables.yOffsets[3], YOffsetPair::FromOffset(c.offset)) << c.what;
        EXPECT_EQ(tables.colors[3], c.expected) << c.what;
        EXPECT_EQ(GunColourOf(t.copy, t.store, 4), c.expected) << c.what;
        // The key entry is FireMacroKeyFor(4, true) whatever the text copies hold.
        EXPECT_EQ(tables.keys[3], FireMacroKeyFor(4, true)) << c.what;
    }
}

TEST(GunEditsTest, ColourAndReleaseModeTouchOnlyTheirRecordsEntries) {
    Tables t;
    const Tables before;
    StoreGunColour(t.copy, t.store, 7, {10, 20, 30});
    EXPECT_EQ(t.store.fireMacroColor[6], (ColorTexts{"10", "20", "30"}));
    EXPECT_EQ(GunTablesOf(t.copy, t.store).colors[6], (FireMacroColor{10, 20, 30}));
    // Record 7 is index 6 and the colour table holds three bytes per record, so its red byte sits
    // at 3 * 6 = 18.
    EXPECT_EQ(t.copy.fireMacroColorTable[18], 10);
    EXPECT_EQ(t.store.fireMacroColor[5], before.store.fireMacroColor[5]);

    auto record = MakeFireMacroRecord(
        1, Bytes{0xFD, 0xFF, 0xA1, 0x21, 0xFB, 0x00, 0xFA, 0x04, 0xFE, 0x01, 0xFC});
    ASSERT_TRUE(record);
    const FireMacroRecord was = *record;
    // Turning the release mode off sets releaseMode to 0 and rewrites record 3's key table entry;
    // turning it back on restores both the record and the key table exactly.
    StoreGunReleaseMode(*record, t.copy, 3, false);
    EXPECT_EQ(record->releaseMode, 0);
    EXPECT_EQ(record->ByteAt(13), was.ByteAt(13)); // the check byte does not cover it
    EXPECT_EQ(GunTablesOf(t.copy, t.store).keys[2], (KeyFunctionCode{0x0B, 0x05, 0x31}));
    StoreGunReleaseMode(*record, t.copy, 3, true);
    EXPECT_EQ(*record, was);
    EXPECT_EQ(t.copy.fireMacroKeyTable, before.copy.fireMacroKeyTable);
}

} // namespace
} // namespace orln7a
