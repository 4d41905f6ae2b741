/*
 * Tests the codec that reads a working copy of the device image into a SettingsStore and builds
 * the store back into bytes, each case starting from default image 0 and editing bytes first where
 * needed. Read and Build wrap ReadImageIntoStore and BuildImageFromStore. Build takes the copy by
 * value, so the caller's copy stays as the before image for comparison. The cases pin which bits
 * of which bytes each holder follows, what text holders do with out-of-range or unusable input,
 * and which bytes a build leaves untouched.
 */
#include "image/image_codec.h"

#include "image/section_checks.h"
#include "image_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace orln7a {
namespace {

using testing_support::Default;
using testing_support::RandomValidCopy;

WorkingCopy Cfg1() {
    return LoadWorkingCopy(Default(0));
}

SettingsStore Read(const WorkingCopy& copy) {
    SettingsStore store;
    ReadImageIntoStore(copy, store);
    return store;
}

// The copy is taken by value so each build starts from the bytes the test prepared, and the caller
// can compare before and after.
WorkingCopy Build(const SettingsStore& store, WorkingCopy copy) {
    BuildImageFromStore(store, copy);
    return copy;
}

TEST(ImageCodec, RadioPairsFollowTheirBitAndNeitherLeavesIt) {
    struct Case {
        // RadioPair compares equal to RadioPair(bool) and is set from a bool or from std::nullopt;
        // nullopt means neither button is chosen.
        RadioPair SettingsStore::*pair;
        std::size_t offset; // in parameter A
        std::uint8_t mask;
    };
    const Case cases[] = {
        {&SettingsStore::b4CpiSwitch, 0x00, 0x01},
        {&SettingsStore::fireFn, 0x00, 0x02},
        {&SettingsStore::lCpiSwitch, 0x00, 0x04},
        {&SettingsStore::keyModeNotSaved, 0x00, 0x08},
        {&SettingsStore::mcuLedFullBrightness, 0x03, 0x08},
    };
    for (const Case& c : cases) {
        for (const bool bitSet : {false, true}) {
            WorkingCopy copy = Cfg1();
            std::uint8_t& byte = copy.parameterA[c.offset];
            // The bit is forced to the state under test, so the read does not depend on what the
            // default image holds there.
            byte = static_cast<std::uint8_t>(bitSet ? byte | c.mask : byte & ~c.mask);
            SettingsStore store = Read(copy);
            EXPECT_EQ(store.*c.pair, RadioPair(bitSet)) << c.offset << "/" << int(c.mask);

            store.*c.pair = !bitSet;
            const WorkingCopy flipped = Build(store, copy);
            // Choosing the opposite button flips exactly this one bit, hence the XOR with the
            // mask.
            EXPECT_EQ(flipped.parameterA[c.offset], byte ^ c.mask);

            store.*c.pair = std::nullopt;
            // With neither chosen, the build writes the byte exactly as it was read.
            EXPECT_EQ(Build(store, copy).parameterA[c.offset], byte);
        }
    }
    // The LED flashing pair lives in the LED state byte.
    WorkingCopy copy = Cfg1();
    SettingsStore store = Read(copy);
    // The default image reads as flashing on. Choosing off gives state byte 0x2A, and with neither
    // chosen the state byte already in the copy comes back unchanged.
    EXPECT_EQ(store.ledFlashOff, RadioPair(false));
    store.ledFlashOff = true;
    EXPECT_EQ(Build(store, copy).parameterB[2], 0x2A);
    copy.parameterB[2] = 0x2A;
    store.ledFlashOff = std::nullopt;
    EXPECT_EQ(Build(store, copy).parameterB[2], 0x2A);
}

// The long-press options (and smoothing) are plain check boxes on the press bits of 0x01.
TEST(ImageCodec, PressBitsFollowTheirCheckBoxes) {
    struct Case {
        bool SettingsStore::*box;
        std::uint8_t mask;
    };
    const Case cases[] = {
        {&SettingsStore::midPress, 0x01},
        {&SettingsStore::cpiPress, 0x02},
        {&SettingsStore::gunPress, 0x04},
        {&SettingsStore::smooth, 0x20},
    };
    for (const Case& c : cases) {
        for (const bool bitSet : {false, true}) {
            WorkingCopy copy = Cfg1();
            std::uint8_t& byte = copy.parameterA[0x01];
            // As above, the bit is forced first so that both starting states are covered.
            byte = static_cast<std::uint8_t>(bitSet ? byte | c.mask : byte & ~c.mask);
            SettingsStore store = Read(copy);
            EXPECT_EQ(store.*c.box, bitSet) << int(c.mask);
            store.*c.box = !bitSet;
            // Toggling a box changes only its own bit of byte 0x01.
            EXPECT_EQ(Build(store, copy).parameterA[0x01], byte ^ c.mask) << int(c.mask);
        }
    }
}

TEST(ImageCodec, SensorOrientationItemsAndCodes) {
    // Item i of the orientation list is written as codes[i] into bits 4–6 of parameter A byte 0.
    // The list order differs from the code order, so item 0 becomes code 7 and item 6 becomes code
    // 0.
    const std::uint8_t codes[] = {7, 2, 4, 1, 6, 5, 0, 3};
    for (int item = 0; item < 8; ++item) {
        WorkingCopy copy = Cfg1();
        SettingsStore store = Read(copy);
        store.sensorOrientation = item;
        copy = Build(store, copy);
        EXPECT_EQ((copy.parameterA[0] >> 4) & 7, codes[item]) << item;
        // Mask 0x8F keeps bit 7 and bits 0–3, which must keep their values from the default byte
        // 0x45.
        EXPECT_EQ(copy.parameterA[0] & 0x8F, 0x45 & 0x8F); // the other bits of 0x45 stay
        // Reading the built byte maps the code back to the same item, so the table works both
        // ways.
        EXPECT_EQ(Read(copy).sensorOrientation, item);
    }
}

TEST(ImageCodec, LedTypeTableBothWays) {
    struct Case {
        std::uint8_t switchBits;
        std::uint8_t pressBits;
        LedType type;
    };
    // Decoding: bit 7 of 0x00 clear is the flowing light whatever 0x01 says.
    const Case decode[] = {
        {0x00, 0x00, LedType::MCULED},  {0x00, 0x18, LedType::MCULED},
        {0x80, 0x08, LedType::RBLED},   {0x80, 0x18, LedType::RBLED},
        {0x80, 0x00, LedType::SyncLED}, {0x80, 0x10, LedType::BreLED},
    };
    for (const Case& c : decode)
        EXPECT_EQ(DecodeLedType(c.switchBits, c.pressBits), c.type) << int(c.pressBits);

    // Encoding into a byte pair that starts as each of the types.
    const Case encode[] = {
        {0x00, 0x08, LedType::MCULED}, // bit 4 kept (0 here)
        {0x80, 0x08, LedType::RBLED},
        {0x80, 0x00, LedType::SyncLED},
        {0x80, 0x10, LedType::BreLED},
    };
    // Each start is the byte 0/byte 1 pair one type produces, so every type is encoded over every
    // type.
    const std::uint8_t starts[][2] = {{0x00, 0x08}, {0x80, 0x08}, {0x80, 0x00}, {0x80, 0x10}};
    for (const auto& start : starts) {
        for (const Case& c : encode) {
            WorkingCopy copy = Cfg1();
            // Bit 7 of byte 0 and bits 3–4 of byte 1 are cleared from the defaults (0x45 and 0xF8
            // become 0x45 and 0xE0) and replaced by the start bits, so only the type bits differ
            // between runs.
            copy.parameterA[0] = static_cast<std::uint8_t>((0x45 & 0x7F) | start[0]);
            copy.parameterA[1] = static_cast<std::uint8_t>((0xF8 & ~0x18) | start[1]);
            SettingsStore store = Read(copy);
            store.ledType = c.type;
            const WorkingCopy built = Build(store, copy);
            EXPECT_EQ(built.parameterA[0] & 0x80, c.switchBits);
            // MCULED and RBLED do not write bit 4 of byte 1, so it keeps its starting value;
            // SyncLED and BreLED write it. For example, RBLED built over a BreLED start of 0x10
            // gives bits 3–4 = 0x08 | 0x10 = 0x18.
            const std::uint8_t keptBit4 = c.type == LedType::MCULED || c.type == LedType::RBLED
                                              ? (start[1] & 0x10)
                                              : (c.pressBits & 0x10);
            EXPECT_EQ(built.parameterA[1] & 0x18, (c.pressBits & 0x08) | keptBit4)
                << LedTypeName(c.type) << " from " << int(start[1]);
            // Every other bit of byte 1 stays as it was in the starting image.
            EXPECT_EQ(built.parameterA[1] & ~0x18, 0xF8 & ~0x18);
        }
    }

    // A flowing light read from bits 0x00/0x00 goes back with exactly those bits.
    WorkingCopy odd = Cfg1();
    // A change to MCULED sets bit 3 in the encode cases above. A flowing light that was read with
    // bits 3 and 4 clear (0xE0) is instead built back with both still clear.
    odd.parameterA[1] = 0xE0;
    EXPECT_EQ(Build(Read(odd), odd).parameterA[1], 0xE0);
}

TEST(ImageCodec, LedCountNibble) {
    struct Case {
        std::uint8_t byte3;
        const char* shown; // with "7" in the holder before reading
    };
    // Only the high nibble of byte 3 counts: 0 reads as 13, 3 as 10 and 9 as 4, whatever the low
    // nibble holds (0x90 and 0x98 both give 4). Any other nibble leaves the holder's text, here
    // the "7" placed before reading.
    const Case reads[] = {{0x08, "13"}, {0x38, "10"}, {0x98, "4"},
                          {0xA8, "7"},  {0xF0, "7"},  {0x90, "4"}};
    for (const Case& c : reads) {
        WorkingCopy copy = Cfg1();
        copy.parameterA[3] = c.byte3;
        SettingsStore store;
        store.mcuLedNum = "7";
        ReadImageIntoStore(copy, store);
        EXPECT_EQ(store.mcuLedNum, c.shown) << int(c.byte3);
    }

    struct Write {
        const char* text;
        std::uint8_t byte3; // starting from 0x3F
    };
    // Only the texts 4, 13 and 10 rewrite the high nibble, to 9, 0 and 3, and the low nibble 0xF
    // stays. Any other text, numbers such as 3 or 14 included, leaves the byte as it was.
    const Write writes[] = {{"4", 0x9F},  {"13", 0x0F}, {"10", 0x3F}, {"3", 0x3F},
                            {"14", 0x3F}, {"", 0x3F},   {"x", 0x3F}};
    for (const Write& w : writes) {
        WorkingCopy copy = Cfg1();
        copy.parameterA[3] = 0x3F;
        SettingsStore store = Read(copy);
        store.mcuLedNum = w.text;
        EXPECT_EQ(Build(store, copy).parameterA[3], w.byte3) << w.text;
    }
}

TEST(ImageCodec, DpiLevelsCountAndCurrentLevel) {
    WorkingCopy copy = Cfg1();
    // Levels are one byte each from 0x06, so 0x08 is the third level and 0x0C the seventh. A byte
    // the value list does not hold reads as kNoItem.
    copy.parameterA[0x08] = 0xFF; // level 3 without a value
    copy.parameterA[0x0C] = 0x0C; // level 7 beyond the list
    SettingsStore store = Read(copy);
    // cpiStep is an item index two below the level count: item 4 is six levels, and item 0 is
    // written back as count 2.
    EXPECT_EQ(store.cpiStep, 4); // six levels
    EXPECT_EQ(store.cpi[0], 1);
    EXPECT_EQ(store.cpi[1], 4);
    EXPECT_EQ(store.cpi[2], kNoItem);
    EXPECT_EQ(store.cpi[6], kNoItem);
    EXPECT_EQ(store.currentCpi, 1);
    // Holders that read as kNoItem leave their bytes alone, so the unchanged store rebuilds an
    // identical copy.
    EXPECT_EQ(Build(store, copy), copy);

    store.cpi[2] = 11;
    store.cpi[3] = 12; // no such value: left as it was
    store.cpiStep = 0;
    store.currentCpi = 6;
    const WorkingCopy built = Build(store, copy);
    EXPECT_EQ(built.parameterA[0x08], 11);
    EXPECT_EQ(built.parameterA[0x09], copy.parameterA[0x09]);
    EXPECT_EQ(built.parameterA[0x02], 2);
    // The current level is written with its complement in the next byte: 6, then 0xFF - 6 = 0xF9.
    EXPECT_EQ(built.parameterB[0], 6);
    EXPECT_EQ(built.parameterB[1], 0xF9);

    // A level count of 9 and a current-level byte of 0x80 are outside the lists, so they read as
    // kNoItem and are rebuilt unchanged.
    copy.parameterA[0x02] = 9;
    copy.parameterB[0] = 0x80;
    copy.parameterB[1] = 0x7F;
    store = Read(copy);
    EXPECT_EQ(store.cpiStep, kNoItem);
    EXPECT_EQ(store.currentCpi, kNoItem);
    EXPECT_EQ(Build(store, copy), copy);
}

TEST(ImageCodec, ColourTextsClampAndNonNumbersLeaveTheByte) {
    struct Case {
        const char* text;
        std::uint8_t byte; // starting from 0x42
    };
    // Colour texts are clamped to 0–255. Text that is not a number, empty text included, leaves
    // the byte as read (0x42 here).
    const Case cases[] = {{"0", 0},  {"255", 255}, {"17", 17},    {"300", 255},
                          {"-4", 0}, {"", 0x42},   {"12a", 0x42}, {"99999999999", 255}};
    for (const Case& c : cases) {
        WorkingCopy copy = Cfg1();
        // Level colours are three bytes each from 0x1A in r, g, b order, so level 7 blue is 0x1A +
        // 18 + 2 = 0x2E. Fire-macro colours use the same stride from the start of their table,
        // giving 27 for macro 10 red.
        copy.parameterA[0x1A + 3 * 6 + 2] = 0x42; // level 7 blue
        copy.fireMacroColorTable[3 * 9] = 0x42;   // fire macro 10 red
        SettingsStore store = Read(copy);
        store.cpiColor[6].b = c.text;
        store.fireMacroColor[9].r = c.text;
        const WorkingCopy built = Build(store, copy);
        EXPECT_EQ(built.parameterA[0x2E], c.byte) << c.text;
        EXPECT_EQ(built.fireMacroColorTable[27], c.byte) << c.text;
    }
}

TEST(ImageCodec, LedStateByType) {
    struct Case {
        LedType type;
        int mcuMode, rbMode;
        const char* step;
        bool flashOff;
        std::uint8_t state;
    };
    // Traced from the cases: for MCULED the step, clamped to 7, goes in bits 5–7 and the mode item
    // plus one goes in bits 0–2, so mode 1 with step 1 is 0x20 | 0x02 = 0x22. Flashing off adds
    // 0x08. RBLED writes only its own mode plus one, SyncLED only the flash bit and BreLED
    // neither, and a kNoItem mode writes 0.
    const Case cases[] = {
        {LedType::MCULED, 1, 5, "1", false, 0x22},
        {LedType::MCULED, 6, 0, "7", true, 0xEF},
        {LedType::MCULED, kNoItem, 0, "0", false, 0x00},
        {LedType::MCULED, 0, 0, "9", false, 0xE1}, // step clamped to 7
        {LedType::RBLED, 1, 3, "5", false, 0x04},  // no step for the two-colour light
        {LedType::SyncLED, 3, 3, "5", true, 0x08},
        {LedType::BreLED, 3, 3, "5", false, 0x00},
    };
    for (const Case& c : cases) {
        WorkingCopy copy = Cfg1();
        copy.parameterB[2] = 0x10; // bit 4 is always written as 0
        copy.parameterB[3] = 0xEF;
        SettingsStore store = Read(copy);
        store.ledType = c.type;
        store.mcuLedCurrentMode = c.mcuMode;
        store.rbLedCurrentMode = c.rbMode;
        store.mcuLedCrtStep = c.step;
        store.ledFlashOff = c.flashOff;
        const WorkingCopy built = Build(store, copy);
        EXPECT_EQ(built.parameterB[2], c.state) << LedTypeName(c.type) << " " << c.step;
        // The byte after the state holds 0xFF minus the state.
        EXPECT_EQ(built.parameterB[3], 0xFF - c.state);
    }
    // A step that is no number keeps the step that was read.
    WorkingCopy copy = Cfg1();
    // 0x62 is step 3 over mode item 1, so keeping the step that was read rebuilds the same byte.
    copy.parameterB[2] = 0x62;
    SettingsStore store = Read(copy);
    store.mcuLedCrtStep = "";
    EXPECT_EQ(Build(store, copy).parameterB[2], 0x62);
}

TEST(ImageCodec, FlowingLightExampleDecodes) {
    WorkingCopy copy = Cfg1(); // 0x00 45, 0x01 F8, 0x03 38, 0x04 FF, 0x32 22
    const SettingsStore store = Read(copy);
    // Byte 0 = 0x45 has bit 7 clear, which makes the type MCULED. The high nibble 3 of byte 3
    // gives ten LEDs, and state 0x22 gives mode item 1 and step 1.
    EXPECT_EQ(store.ledType, LedType::MCULED);
    EXPECT_EQ(store.mcuLedFullBrightness, RadioPair(true));
    EXPECT_EQ(store.mcuLedNum, "10");
    for (const bool offered : store.mcuLedModes)
        EXPECT_TRUE(offered);
    EXPECT_EQ(store.mcuLedCurrentMode, 1);
    EXPECT_EQ(store.ledFlashOff, RadioPair(false));
    EXPECT_EQ(store.mcuLedCrtStep, "1");
}

TEST(ImageCodec, OfferedModesAreWrittenOnlyForTheFlowingLight) {
    WorkingCopy copy = Cfg1();
    copy.parameterA[4] = 0xF6; // bit 0 clear, mode 3 (bit 3) missing
    SettingsStore store = Read(copy);
    EXPECT_FALSE(store.mcuLedModes[2]);
    EXPECT_TRUE(store.mcuLedModes[0]);
    // Mode item i sits at bit i + 1, and a flowing-light build also sets bit 0, so 0xF6 comes back
    // as 0xF7. Clearing item 6 then clears bit 7, giving 0x77.
    EXPECT_EQ(Build(store, copy).parameterA[4], 0xF7);
    store.mcuLedModes[6] = false;
    EXPECT_EQ(Build(store, copy).parameterA[4], 0x77);

    // For RBLED, byte 4 stays as it is in the copy, and edits to the offered modes are ignored.
    store.ledType = LedType::RBLED;
    EXPECT_EQ(Build(store, copy).parameterA[4], 0xF6);
}

TEST(ImageCodec, FieldsWithoutAnEditorGoBackAsRead) {
    WorkingCopy copy = Cfg1();
    // Orientation code 4 in bits 4–6 is item 2 of the list, and bit 0x02 is the fire-function
    // choice.
    copy.parameterA[0] = static_cast<std::uint8_t>((copy.parameterA[0] & 0x8F) | (4 << 4) | 0x02);
    copy.parameterA[1] |= 0x20 | 0xC0; // smoothing, and the two kept bits
    copy.parameterB[6] = 7;
    copy.parameterB[7] = 9;
    const SettingsStore store = Read(copy);
    EXPECT_EQ(store.sensorOrientation, 2);
    EXPECT_EQ(store.fireFn, RadioPair(true));
    EXPECT_TRUE(store.smooth);
    // With no edits, the read-then-build pair reproduces the whole copy, including bits 6–7 of
    // byte 0x01 and the two identifier bytes holding different values.
    EXPECT_EQ(Build(store, copy), copy);
}

TEST(ImageCodec, KeyModeWithComplement) {
    struct Case {
        int keyMode;
        RadioPair notSaved; // rb_NoSave: the mouse starts in key mode 1
        std::uint8_t bits, complement;
    };
    // Key mode 1 is bit 7 of parameter B byte 4, with the complement in byte 5. Choosing "not
    // saved" writes 0x00/0xFF whatever keyMode holds, and otherwise a kNoItem key mode keeps the
    // bit as read.
    const Case cases[] = {{0, false, 0x00, 0xFF},       {1, false, 0x80, 0x7F},
                          {kNoItem, false, 0x80, 0x7F}, {1, std::nullopt, 0x80, 0x7F},
                          {1, true, 0x00, 0xFF},        {kNoItem, true, 0x00, 0xFF}};
    for (const Case& c : cases) {
        WorkingCopy copy = Cfg1();
        copy.parameterB[4] = 0x80;
        copy.parameterB[5] = 0x7F;
        SettingsStore store = Read(copy);
        EXPECT_EQ(store.keyMode, 1);
        store.keyMode = c.keyMode;
        store.keyModeNotSaved = c.notSaved;
        const WorkingCopy built = Build(store, copy);
        EXPECT_EQ(built.parameterB[4], c.bits);
        EXPECT_EQ(built.parameterB[5], c.complement);
    }
}

TEST(ImageCodec, IdentifierTexts) {
    struct Case {
        const char* text;
        const char* normalised;
        std::uint8_t byte;
    };
    // Text is kept as typed only when it parses to 0–255, so "007" stays "007" but writes 7.
    // Anything else, whether empty, negative, non-numeric or above 255, becomes "255" and writes
    // 0xFF.
    const Case cases[] = {{"7", "7", 7},       {"255", "255", 255}, {"0", "0", 0},
                          {"256", "255", 255}, {"", "255", 255},    {"abc", "255", 255},
                          {"007", "007", 7},   {"-1", "255", 255},  {"1000", "255", 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(NormaliseIdentifierText(c.text), c.normalised) << c.text;
        WorkingCopy copy = Cfg1();
        SettingsStore store = Read(copy);
        EXPECT_EQ(store.vendorId, "255");
        store.vendorId = c.text;
        store.productId = c.text;
        const WorkingCopy built = Build(store, copy);
        EXPECT_EQ(built.parameterB[6], c.byte) << c.text;
        EXPECT_EQ(built.parameterB[7], c.byte) << c.text;
    }
}

TEST(ImageCodec, YOffsetsAreSignedWithComplement) {
    struct Case {
        const char* text;
        std::uint8_t value, complement; // starting from 05 FA
    };
    // Entry i is the byte pair at 2i and 2i + 1. Text is clamped to -128..127 and stored as a
    // two's-complement byte with its complement next, so "-1" becomes 0xFF 0x00. Unusable text
    // keeps both bytes.
    const Case cases[] = {{"0", 0x00, 0xFF},    {"-1", 0xFF, 0x00},  {"127", 0x7F, 0x80},
                          {"-128", 0x80, 0x7F}, {"200", 0x7F, 0x80}, {"-999", 0x80, 0x7F},
                          {"", 0x05, 0xFA},     {"--1", 0x05, 0xFA}};
    for (const Case& c : cases) {
        WorkingCopy copy = Cfg1();
        copy.yOffsetTable[18] = 0x05;
        copy.yOffsetTable[19] = 0xFA;
        SettingsStore store = Read(copy);
        EXPECT_EQ(store.yOffset[9], "5");
        store.yOffset[9] = c.text;
        const WorkingCopy built = Build(store, copy);
        EXPECT_EQ(built.yOffsetTable[18], c.value) << c.text;
        EXPECT_EQ(built.yOffsetTable[19], c.complement) << c.text;
    }
    WorkingCopy copy = Cfg1();
    // Reading treats the value byte as signed: 0x80 is -128, and 0xFF at index 2 (entry 1) is -1.
    copy.yOffsetTable[0] = 0x80;
    copy.yOffsetTable[2] = 0xFF;
    const SettingsStore store = Read(copy);
    EXPECT_EQ(store.yOffset[0], "-128");
    EXPECT_EQ(store.yOffset[1], "-1");
}

TEST(ImageCodec, RapidFireCountAndInterval) {
    WorkingCopy copy = Cfg1(); // 0xF2 = 02, 0xF8 = 06
    SettingsStore store = Read(copy);
    EXPECT_FALSE(store.isFireContinue);
    EXPECT_EQ(store.fireCount, 2); // three shots
    EXPECT_EQ(store.fireTime, "6");

    store.isFireContinue = true;
    // Continuous fire is written as 0xFF in byte 2 of the fire key. A 0xFF count reads back as
    // continuous, with fireCount 255.
    EXPECT_EQ(Build(store, copy).fireKey[2], 0xFF);

    copy.fireKey[2] = 0xFF;
    store = Read(copy);
    EXPECT_TRUE(store.isFireContinue);
    EXPECT_EQ(store.fireCount, 255);

    struct Case {
        int count;
        const char* time;
        std::uint8_t f2, f8; // starting from 0xFF, 0x06
    };
    // Counts 0–254 are written as they are; kNoItem and 256 both end as 0xFF, the starting value.
    // The interval text is clamped to 0–255, and a non-number keeps byte 8 at 0x06.
    const Case cases[] = {{0, "0", 0x00, 0x00},
                          {254, "255", 0xFE, 0xFF},
                          {9, "300", 0x09, 0xFF},
                          {kNoItem, "", 0xFF, 0x06},
                          {256, "x", 0xFF, 0x06}};
    for (const Case& c : cases) {
        store.isFireContinue = false;
        store.fireCount = c.count;
        store.fireTime = c.time;
        const WorkingCopy built = Build(store, copy);
        EXPECT_EQ(built.fireKey[2], c.f2) << c.count;
        EXPECT_EQ(built.fireKey[8], c.f8) << c.time;
    }
}

TEST(ImageCodec, ProfileKeyTexts) {
    WorkingCopy copy = Cfg1();
    SettingsStore store = Read(copy);
    // Each key text is the three code bytes as six hex digits, type first.
    EXPECT_EQ(store.profile1KeyTexts[0], "010100");
    EXPECT_EQ(store.profile1KeyTexts[5], "070000");
    EXPECT_EQ(store.profile2KeyTexts[8], "080000");

    store.profile1KeyTexts[1] = "0a0500"; // either case
    store.profile2KeyTexts[8] = "0600F0";
    store.profile2KeyTexts[0] = "01010"; // no code: left as it was
    store.profile2KeyTexts[2] = "0G0000";
    // Texts that are not exactly six hex digits leave their key as it was read.
    const WorkingCopy built = Build(store, copy);
    EXPECT_EQ(ProfileKey(built, 0, 1), (KeyFunctionCode{0x0A, 0x05, 0x00}));
    EXPECT_EQ(ProfileKey(built, 1, 8), (KeyFunctionCode{0x06, 0x00, 0xF0}));
    EXPECT_EQ(ProfileKey(built, 1, 0), ProfileKey(copy, 1, 0));
    EXPECT_EQ(ProfileKey(built, 1, 2), ProfileKey(copy, 1, 2));
    // Key mode 2's keys start 0x1B bytes into the profile section, three bytes apiece, so button 9
    // is at 0x1B + 24.
    EXPECT_EQ(built.profile[0x1B + 3 * 8], 0x06); // image offset 0x73
}

TEST(ImageCodec, AimAndDriverFireKeyRewrites) {
    WorkingCopy copy = Cfg1();
    SetProfileKey(copy, 0, 2, {0x0A, 0x01, 0x00});
    SetProfileKey(copy, 1, 4, {0x0A, 0x09, 0x00});
    SetProfileKey(copy, 0, 3, {0x06, 0x00, 0xF0});
    SetProfileKey(copy, 1, 3, {0x06, 0x01, 0x21}); // a macro, not the rapid-fire key
    // Every type 0x0A key in either profile takes the new index as its second byte.
    ApplyAimIndex(copy, 4);
    EXPECT_EQ(ProfileKey(copy, 0, 2), (KeyFunctionCode{0x0A, 0x04, 0x00}));
    EXPECT_EQ(ProfileKey(copy, 1, 4), (KeyFunctionCode{0x0A, 0x04, 0x00}));

    // Only the rapid-fire code 06 00 F0 changes type, to 0x0E with its other bytes kept; a type
    // 0x06 macro with other parameters is left alone.
    ApplyDriverFireKeyTypes(copy, true);
    EXPECT_EQ(ProfileKey(copy, 0, 3), (KeyFunctionCode{0x0E, 0x00, 0xF0}));
    EXPECT_EQ(ProfileKey(copy, 1, 3), (KeyFunctionCode{0x06, 0x01, 0x21}));
    RestoreDriverFireKeys(copy);
    EXPECT_EQ(ProfileKey(copy, 0, 3), kRapidFireCode);
    ApplyDriverFireKeyTypes(copy, true);
    // Applying with false undoes an earlier true, as RestoreDriverFireKeys does.
    ApplyDriverFireKeyTypes(copy, false);
    EXPECT_EQ(ProfileKey(copy, 0, 3), kRapidFireCode);
}

// Whatever the image, reading what was built gives the same holders, building again changes
// nothing, and the bytes no holder covers keep their values.
TEST(ImageCodec, AnyImageSettlesAfterOneBuildAndKeepsItsReservedBytes) {
    // A fixed seed makes the 300 random images the same on every run.
    std::mt19937 random(2024);
    // A store read from another default image overwrites the holders, which shows which bytes no
    // holder reaches.
    const SettingsStore other = Read(LoadWorkingCopy(Default(1)));
    for (int round = 0; round < 300; ++round) {
        const WorkingCopy copy = RandomValidCopy(random);
        const SettingsStore store = Read(copy);
        WorkingCopy built = Build(store, copy);
        ASSERT_EQ(Read(built), store) << round;
        ASSERT_EQ(Build(store, built), built) << round;

        const WorkingCopy overwritten = Build(other, copy);
        // The bytes the build must keep are: parameter A 0x05 and 0x0D–0x19, bits 6–7 of 0x01,
        // bits 0–2 of 0x03, every fire-key byte except 2 and 8, and the whole fire-macro key
        // table.
        for (std::size_t i = 0x0D; i <= 0x19; ++i)
            ASSERT_EQ(overwritten.parameterA[i], copy.parameterA[i]);
        ASSERT_EQ(overwritten.parameterA[0x05], copy.parameterA[0x05]);
        ASSERT_EQ(overwritten.parameterA[0x01] & 0xC0, copy.parameterA[0x01] & 0xC0);
        ASSERT_EQ(overwritten.parameterA[0x03] & 0x07, copy.parameterA[0x03] & 0x07);
        for (const std::size_t i : {0, 1, 3, 4, 5, 6, 7, 9})
            ASSERT_EQ(overwritten.fireKey[i], copy.fireKey[i]);
        ASSERT_EQ(overwritten.fireMacroKeyTable, copy.fireMacroKeyTable);
    }
}

} // namespace
} // namespace orln7a
