/*
 * Checks the DPI level helpers on a SettingsStore. These cover the slider ruler that turns a
 * pointer x into a DPI value, the text keys of the DPI entries, and the level count and current
 * level. The store keeps the count as count - 2 in cpiStep and the current level as a zero-based
 * index in currentCpi. The helpers convert between those stored values and the level numbers 1 to
 * 7.
 */
#include "lighting/dpi_levels.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

// With 11 entries the ruler has offset -5 and step 20. An x of 15 still reads 0, 16 reads 100, and
// every x from 196 up reads the top value 1000. Twelve entries move the edges by one pixel and add
// 1100. A single entry reads 0 everywhere.
TEST(DpiLevels, RulerSnapsToTheIntervalUnderThePointer) {
    struct Case {
        int dpiCount, x, value;
    };
    const Case cases[] = {
        {11, -40, 0},    {11, -5, 0},     {11, 15, 0},     {11, 16, 100},
        {11, 35, 100},   {11, 36, 200},   {11, 195, 900},  {11, 196, 1000},
        {11, 500, 1000}, {12, -4, 0},     {12, 14, 0},     {12, 15, 100},
        {12, 194, 1000}, {12, 195, 1100}, {12, 400, 1100}, {1, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSliderRulerByX(c.x, DpiRuler(c.dpiCount)), c.value)
            << c.dpiCount << " at " << c.x;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((DpiRuler(11)), (SliderRuler{11, -5, 20}));
    EXPECT_EQ((DpiRuler(12)), (SliderRuler{12, -4, 18}));
}

// DpiTextKey is zero-based and gives "Str3" followed by two digits of the index, falling back to
// Str300 for an index such as 0xFF. GetDisplayByIndex is one-based and gives an empty text outside
// 1 to 12.
TEST(DpiLevels, TextKeysByIndex) {
    EXPECT_EQ(DpiTextKey(0), "Str300");
    EXPECT_EQ(DpiTextKey(9), "Str309");
    EXPECT_EQ(DpiTextKey(11), "Str311");
    EXPECT_EQ(DpiTextKey(0xFF), "Str300");
    EXPECT_EQ(GetDisplayByIndex(1), "Str300");
    EXPECT_EQ(GetDisplayByIndex(12), "Str311");
    EXPECT_EQ(GetDisplayByIndex(0), "");
    EXPECT_EQ(GetDisplayByIndex(13), "");
}

// WithCount(6, 2) stores cpiStep 4 and currentCpi 1.
SettingsStore WithCount(int count, int current) {
    SettingsStore store;
    store.cpiStep = count - 2;
    store.currentCpi = current - 1;
    return store;
}

// Setting the count to 4 stores cpiStep 2 and moves the current level to 4. A count of 99 is
// clamped to 7. A cpiStep of kNoItem reads as the minimum count of 2.
TEST(DpiLevels, CountEnablesLevelsAndMakesTheHighestCurrent) {
    SettingsStore store = WithCount(6, 2);
    SetLevelCount(store, 4);
    EXPECT_EQ(LevelCount(store), 4);
    EXPECT_EQ(store.cpiStep, 2);
    EXPECT_EQ(CurrentLevel(store), 4);
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(LevelEnabled(store, level), level <= 4) << level;
    SetLevelCount(store, 99);
    EXPECT_EQ(LevelCount(store), 7);
    store.cpiStep = kNoItem;
    EXPECT_EQ(LevelCount(store), 2);
    EXPECT_TRUE(LevelEnabled(store, 2));
    EXPECT_FALSE(LevelEnabled(store, 3));
}

// A click toggles only the highest enabled level (count down by one) or the next one up (count up
// by one). The count stays between 2 and 7, and a click outside the levels changes nothing. After
// a change the new highest level becomes current; otherwise the current level stays 1.
TEST(DpiLevels, OnlyTheEdgeLevelToggles) {
    struct Case {
        int count, clicked;
        bool changed;
        int countAfter;
    };
    const Case cases[] = {
        {3, 5, false, 3}, {5, 3, false, 5}, {3, 4, true, 4},  {5, 5, true, 4},
        {7, 7, true, 6},  {3, 3, true, 2},  {2, 2, false, 2}, {2, 1, false, 2},
        {2, 3, true, 3},  {4, 0, false, 4}, {4, 8, false, 4},
    };
    for (const Case& c : cases) {
        SettingsStore store = WithCount(c.count, 1);
        EXPECT_EQ(ToggleLevel(store, c.clicked), c.changed) << c.count << "/" << c.clicked;
        EXPECT_EQ(LevelCount(store), c.countAfter);
        EXPECT_EQ(CurrentLevel(store), c.changed ? c.countAfter : 1);
    }
}

// Only levels 1 to count can be made current. Level 4 is stored as currentCpi 3, and a refused
// level leaves the current one as it was.
TEST(DpiLevels, CurrentLevelOnlyAmongLevelsInUse) {
    SettingsStore store = WithCount(4, 2);
    EXPECT_FALSE(SetCurrentLevel(store, 6));
    EXPECT_EQ(CurrentLevel(store), 2);
    EXPECT_TRUE(SetCurrentLevel(store, 4));
    EXPECT_EQ(store.currentCpi, 3);
    EXPECT_FALSE(SetCurrentLevel(store, 0));
}

} // namespace
} // namespace orln7a
