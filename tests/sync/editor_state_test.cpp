// The state the editor starts from before a mouse is read.

#include "sync/editor_state.h"

#include "fire/fire_macro_tables.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orln7a
