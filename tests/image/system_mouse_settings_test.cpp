/*
 * Tests how system mouse values map to the editor's levels and back, the GNOME values derived from
 * a sensitivity, precision flag and double-click time, and a full read-change-write cycle through
 * a file-backed backend. The level functions map raw values in bands and fall back to a fixed
 * level outside them. The round trip checks that writes land as key/value strings and that the
 * wheel level returns after one-screen scrolling is turned off.
 */
#include "image/system_mouse_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace orln7a {
namespace {

TEST(SystemMouseSettings, LevelsOfSystemValues) {
    struct Case {
        int sensitivity, speedLevel;
    };
    // Sensitivity 0–20 gives level raw/2 + 1, so 0 and 1 both give 1 and 20 gives 11. Values
    // outside 0–20 give level 6.
    const Case speeds[] = {{0, 1},  {1, 1},  {2, 2},   {3, 2},   {9, 5},  {10, 6},
                           {11, 6}, {12, 7}, {19, 10}, {20, 11}, {21, 6}, {-3, 6}};
    for (const Case& c : speeds)
        EXPECT_EQ(SpeedLevelOf(c.sensitivity), c.speedLevel) << c.sensitivity;
    // Double-click times fall in bands where a shorter time gives a higher level: 900 and above is
    // 1, 480–500 is 7, and below 270 is 11.
    const Case clicks[] = {{950, 1}, {900, 1},  {899, 2},  {500, 7}, {480, 7},
                           {479, 8}, {270, 10}, {269, 11}, {0, 11}};
    for (const Case& c : clicks)
        EXPECT_EQ(DoubleClickLevelOf(c.sensitivity), c.speedLevel) << c.sensitivity;
    const Case wheels[] = {{0, 3}, {1, 1}, {11, 11}, {12, 11}, {-5, 11}};
    for (const Case& c : wheels)
        EXPECT_EQ(WheelLevelOf(c.sensitivity), c.speedLevel) << c.sensitivity;
    // Going back, level 6 is sensitivity 10, levels past the top give 20, and double-click level 7
    // is 480.
    EXPECT_EQ(SensitivityOfLevel(6), 10);
    EXPECT_EQ(SensitivityOfLevel(99), 20);
    EXPECT_EQ(DoubleClickTimeOfLevel(7), 480);
}

struct TempFile {
    // The process id in the name keeps parallel test processes apart. The destructor removes the
    // file even when an ASSERT ends the test early.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("orln7a-mouse-settings-" + std::to_string(::getpid()));
    ~TempFile() { std::filesystem::remove(path); }
};

TEST(SystemMouseSettings, GnomeValues) {
    struct Case {
        int sensitivity;
        bool precision;
        int doubleClick;
        GnomeMouseValues expected;
    };
    // Sensitivity 10 maps to speed 0, 1 to -0.9 and 20 to 1.0, so each step is 0.1 and
    // out-of-range values clamp to 1.0. Precision picks adaptive over flat, and a 50 ms
    // double-click is raised to 100.
    const Case cases[] = {
        {10, true, 500, {0.0, "adaptive", 500}},
        {1, false, 200, {-0.9, "flat", 200}},
        {20, true, 900, {1.0, "adaptive", 900}},
        {99, false, 50, {1.0, "flat", 100}}, // out of range: clamped
    };
    for (const Case& c : cases) {
        const GnomeMouseValues v = GnomeMouseValuesOf(c.sensitivity, c.precision, c.doubleClick);
        EXPECT_NEAR(v.speed, c.expected.speed, 1e-9) << c.sensitivity;
        EXPECT_EQ(v.accelProfile, c.expected.accelProfile);
        EXPECT_EQ(v.doubleClickMs, c.expected.doubleClickMs);
    }
}

TEST(SystemMouseSettings, ReadChangeAndWriteBackEveryValue) {
    TempFile file;
    FileMouseSettingsBackend backend(file.path);
    SystemMouseSettings settings;
    ReadSystemMouseSettings(backend, settings); // nothing stored: the keys cannot be opened
    EXPECT_EQ(settings, SystemMouseSettings{});
    ASSERT_TRUE(backend.WriteKey(
        kMouseKey, {{"MouseSensitivity", "10"}, {"MouseSpeed", "1"}, {"DoubleClickSpeed", "500"}}));
    ASSERT_TRUE(backend.WriteKey(kDesktopKey, {{"WheelScrollLines", "0"}}));
    ReadSystemMouseSettings(backend, settings);
    // Sensitivity 10 is level 6, DoubleClickSpeed 500 is level 7 and 0 wheel lines is level 3;
    // MouseSpeed 1 reads as precision on.
    EXPECT_EQ(settings.speedLevel, 6);
    EXPECT_EQ(settings.doubleClickLevel, 7);
    EXPECT_EQ(settings.wheelLevel, 3);
    EXPECT_TRUE(settings.enhancePrecision); // the acceleration is on
    EXPECT_EQ(settings.threshold1, 0);
    // Turning precision on writes thresholds 6 and 10. Double-click level 7 goes back as 480, not
    // the 500 that was read.
    SetEnhancePrecision(settings, true);
    settings.oneScreen = true;
    WriteSystemMouseSettings(backend, settings);
    EXPECT_EQ(backend.applied, 1);
    const SettingValues mouse = *backend.ReadKey(kMouseKey);
    EXPECT_EQ(mouse, (SettingValues{{"MouseSensitivity", "10"},
                                    {"MouseSpeed", "1"},
                                    {"MouseThreshold1", "6"},
                                    {"MouseThreshold2", "10"},
                                    {"DoubleClickSpeed", "480"}}));
    // One screen at a time is stored as -1 wheel lines.
    EXPECT_EQ(backend.ReadKey(kDesktopKey)->at("WheelScrollLines"), "-1");
    // One screen at a time off again gives back the wheel level shown before.
    SystemMouseSettings again;
    ReadSystemMouseSettings(backend, again);
    EXPECT_TRUE(again.oneScreen);
    again.oneScreen = false;
    again.wheelLevel = settings.wheelLevel;
    WriteSystemMouseSettings(backend, again);
    EXPECT_EQ(backend.ReadKey(kDesktopKey)->at("WheelScrollLines"), "3");
}

} // namespace
} // namespace orln7a
