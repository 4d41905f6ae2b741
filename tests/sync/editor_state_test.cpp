// The state the editor starts from before a mouse is read.

#include "sync/editor_state.h"

#include "common/files.h"
#include "fire/fire_macro_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orln7a {
namespace {

ColorTexts Texts(int r, int g, int b) {
    return {std::to_string(r), std::to_string(g), std::to_string(b)};
}

// The settings store is the only copy of the settings the pages show: at start-up it holds the
// first default image.
TEST(EditorState, StartsWithTheFirstDefaultImageInTheStore) {
    const auto oem = LoadOemSettings();
    ASSERT_TRUE(oem);
    const SettingsStore s = MakeEditorState(*oem, "").store;

    // DPI: six levels, level 2 current, the values and colours of levels 1 to 7.
    EXPECT_EQ(s.cpiStep, 4);
    EXPECT_EQ(s.currentCpi, 1);
    EXPECT_EQ(s.cpi, (std::array<int, 7>{1, 4, 6, 7, 9, 10, 7}));
    const std::array<ColorTexts, 7> colours = {
        Texts(0, 255, 0),   Texts(255, 0, 255), Texts(0, 0, 255),    Texts(255, 128, 0),
        Texts(0, 255, 255), Texts(255, 255, 0), Texts(255, 255, 255)};
    EXPECT_EQ(s.cpiColor, colours);

    // Lighting: the flowing light in mode 2 at step 1, ten LEDs at full brightness, every mode
    // offered; the two-colour light's mode is not in an image of the flowing light.
    EXPECT_EQ(s.ledType, LedType::MCULED);
    EXPECT_EQ(s.mcuLedCurrentMode, 1);
    EXPECT_EQ(s.rbLedCurrentMode, kNoItem);
    EXPECT_EQ(s.mcuLedCrtStep, "1");
    EXPECT_EQ(s.mcuLedNum, "10");
    EXPECT_EQ(s.mcuLedFullBrightness, RadioPair(true));
    for (bool offered : s.mcuLedModes)
        EXPECT_TRUE(offered);

    // Switches: flashing on, both LED switches on, key mode remembered and 1, gun key on the
    // left key only; sensor turned 180 degrees, smoothing on.
    EXPECT_EQ(s.ledFlashOff, RadioPair(false));
    EXPECT_EQ(s.lCpiSwitch, RadioPair(true));
    EXPECT_EQ(s.b4CpiSwitch, RadioPair(true));
    EXPECT_EQ(s.keyModeNotSaved, RadioPair(false));
    EXPECT_EQ(s.keyMode, 0);
    EXPECT_EQ(s.fireFn, RadioPair(false));
    EXPECT_EQ(s.sensorOrientation, 2);
    EXPECT_TRUE(s.smooth);

    // Rapid fire: three shots 6 units apart, not continuous.
    EXPECT_EQ(s.fireCount, 2);
    EXPECT_EQ(s.fireTime, "6");
    EXPECT_FALSE(s.isFireContinue);

    // The fire macro tables' text copies.
    const FireMacroTables fire = DefaultFireMacroTables();
    for (std::size_t r = 0; r < s.yOffset.size(); ++r) {
        EXPECT_EQ(s.yOffset[r], std::to_string(fire.yOffsets[r].Offset())) << r;
        const FireMacroColor& c = fire.colors[r];
        EXPECT_EQ(s.fireMacroColor[r], Texts(c.red, c.green, c.blue)) << r;
    }
}

// The gun-key list comes from the program folder at start-up. Whatever is wrong with the file,
// the built-in gun names stay in use and nothing is said.
TEST(EditorState, TakesTheGunKeyListOnlyWhenItIsWhole) {
    struct Case {
        const char* what;
        std::optional<Bytes> file; // none: no file; an empty folder for "a folder"
        bool folder;
        bool loaded;
    };
    Bytes good(30, 0);
    good[6] = 0x0C, good[7] = 0x06, good[8] = 0x07;
    Bytes notFire = good;
    notFire[6] = 0x01;
    const Case cases[] = {
        {"no file", std::nullopt, false, false},
        {"a good list", good, false, true},
        {"one byte short", Bytes(29, 0), false, false},
        {"one byte long", Bytes(31, 0), false, false},
        {"a slot that is no gun", notFire, false, false},
        {"a folder of that name", std::nullopt, true, false},
    };
    const auto oem = LoadOemSettings();
    ASSERT_TRUE(oem);
    const auto base = std::filesystem::temp_directory_path() / "orln7a-gun-key-list-test";
    for (const Case& c : cases) {
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        const auto file = base / "ORLN7A Fire Macro.bin";
        if (c.file) {
            ASSERT_TRUE(WriteFileAtomically(file, *c.file)) << c.what;
        }
        if (c.folder)
            std::filesystem::create_directories(file);
        EditorState state = MakeEditorState(*oem, "");
        state.gunKeys.loaded = !c.loaded; // whatever it was is replaced
        TakeGunKeyList(state, base.string() + "/");
        EXPECT_EQ(state.gunKeys.loaded, c.loaded) << c.what;
        EXPECT_EQ(state.gunKeys.SlotOf("0C0607"), c.loaded ? 3 : 0) << c.what;
    }
    std::filesystem::remove_all(base);
}

} // namespace
} // namespace orln7a
