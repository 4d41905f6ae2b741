/*
 * Checks the LED type settings. For each type the test checks which control groups it shows, how
 * applying a type resets that type's mode, and how the LED count and step map to the images shown.
 * It also checks the breathing speed slider, whose value runs opposite to the stored step text.
 */
#include "lighting/led_plan.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

// The sync and breathing types show no groups, so their plan equals a default LedPlan.
TEST(LedPlan, TypeShowsItsGroups) {
    struct Case {
        LedType type;
        LedPlan plan;
    };
    const Case cases[] = {
        {LedType::MCULED, {true, false, true, true, true, true}},
        {LedType::RBLED, {false, true, false, true, false, false}},
        {LedType::SyncLED, {}},
        {LedType::BreLED, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanForLedType(c.type), c.plan) << LedTypeName(c.type);
}

// Applying a type sets the mode of that type only, to index 1; the other type's mode keeps its
// value.
TEST(LedPlan, ApplyingATypeSelectsModeTwo) {
    SettingsStore store;
    store.mcuLedCurrentMode = 5;
    store.rbLedCurrentMode = 6;
    ApplyLedType(store, LedType::RBLED);
    EXPECT_EQ(store.rbLedCurrentMode, 1);
    EXPECT_EQ(store.mcuLedCurrentMode, 5);
    ApplyLedType(store, LedType::MCULED);
    EXPECT_EQ(store.ledType, LedType::MCULED);
    EXPECT_EQ(store.mcuLedCurrentMode, 1);
}

// Count image 7 stands for mcuLedNum "10" and step image 1 for mcuLedCrtStep "0". An image with no
// text leaves the store unchanged, and texts with no image read back as image 0. Without the
// single flag, RowImageLit lights every row up to k; with it, only row k.
TEST(LedPlan, CountAndStepImages) {
    SettingsStore store;
    SetLedCountImage(store, 7);
    EXPECT_EQ(store.mcuLedNum, "10");
    EXPECT_EQ(LedCountImage(store), 7);
    SetLedCountImage(store, 11); // no such image
    EXPECT_EQ(store.mcuLedNum, "10");
    SetLedStepImage(store, 1);
    EXPECT_EQ(store.mcuLedCrtStep, "0");
    EXPECT_EQ(LedStepImage(store), 1);
    store.mcuLedNum = "3";
    store.mcuLedCrtStep = "x";
    EXPECT_EQ(LedCountImage(store), 0);
    EXPECT_EQ(LedStepImage(store), 0);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(RowImageLit(k, 5, false), k <= 5) << k;
        EXPECT_EQ(RowImageLit(k, 5, true), k == 5) << k;
    }
}

// The slider snaps in steps of 100 from 0 to 700, with edges like those of the DPI ruler, and each
// step of 100 lowers the stored step by one: 0 is "7" and 700 is "0". An x of 195 reads 600 and
// 196 reads 700.
TEST(LedPlan, BreathingSpeedSliderRunsAgainstTheStep) {
    struct Case {
        int x, value;
        const char* step;
    };
    const Case cases[] = {{-30, 0, "7"},  {15, 0, "7"},    {16, 100, "6"},  {45, 100, "6"},
                          {46, 200, "5"}, {200, 700, "0"}, {196, 700, "0"}, {195, 600, "1"}};
    for (const Case& c : cases) {
        SettingsStore store;
        EXPECT_EQ(SetBreathSpeedAt(store, c.x), c.value) << c.x;
        EXPECT_EQ(store.mcuLedCrtStep, c.step) << c.x;
        EXPECT_EQ(BreathSliderValue(store), c.value);
    }
}

} // namespace
} // namespace orln7a
