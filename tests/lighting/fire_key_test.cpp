/*
 * Checks how the fire key's text boxes map to the SettingsStore fields. The shot count is shown as
 * typed but stored as count - 1, the interval is clamped into the 0 to 255 range of its byte, and
 * continuous fire takes over the stored count. Each setter returns the text that the box shows
 * afterwards, which must match what the matching getter reads back.
 */
#include "lighting/fire_key.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

// A typed count is clamped to 1 to 255 and its trailing non-digits are dropped. An empty box shows
// 2 and stores 1, so the store's previous fireCount of 2 is not kept.
TEST(FireKey, CountEditKeepsTheHolderAtCountMinusOne) {
    struct Case {
        const char* typed;
        const char* shown;
        int holder;
    };
    const Case cases[] = {
        {"300", "255", 254}, {"", "2", 1}, {"0", "1", 0}, {"3", "3", 2}, {"12x", "12", 11}};
    for (const Case& c : cases) {
        SettingsStore store;
        store.fireCount = 2;
        EXPECT_EQ(SetFireCountText(store, c.typed), c.shown) << c.typed;
        EXPECT_EQ(store.fireCount, c.holder) << c.typed;
        EXPECT_EQ(FireCountText(store), c.shown);
    }
}

// The interval is stored as the shown text itself, after clamping: empty and negative values
// become "0", and 256 becomes "255".
TEST(FireKey, IntervalEditClampsIntoTheHolder) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"", "0"}, {"-4", "0"}, {"256", "255"}, {"6", "6"}};
    for (const Case& c : cases) {
        SettingsStore store;
        EXPECT_EQ(SetFireTimeText(store, c.typed), c.shown) << c.typed;
        EXPECT_EQ(store.fireTime, c.shown);
        EXPECT_EQ(FireTimeText(store), c.shown);
    }
}

// Continuous fire stores 255, keeps showing "3", and turns away count edits. Turning it off stores
// 2, which shows three shots.
TEST(FireKey, ContinuousFireHoldsTheCount) {
    SettingsStore store;
    store.fireCount = 9;
    SetFireContinue(store, true);
    EXPECT_EQ(store.fireCount, 255);
    EXPECT_EQ(FireCountText(store), "3");
    EXPECT_EQ(SetFireCountText(store, "40"), "3");
    EXPECT_EQ(store.fireCount, 255);
    SetFireContinue(store, false);
    EXPECT_FALSE(store.isFireContinue);
    EXPECT_EQ(store.fireCount, 2);
    EXPECT_EQ(FireCountText(store), "3");
    // A read image: 0xF2 = 2 shows three shots, 0xFF is continuous fire.
    store.fireCount = 0xFF;
    EXPECT_EQ(FireCountText(store), "3");
}

} // namespace
} // namespace orln7a
