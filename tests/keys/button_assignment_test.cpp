/*
 * Tests assigning a key function code to a button of key mode 1 or 2, the rule that a key mode
 * must keep a button named as a left click, the shared aim index, and the long-press options. The
 * fixture loads default image 0 into a working copy and a store. Built repeats the steps of a
 * write: build from the store, stamp section checks, pack. An assignment must update the store's
 * key text and the working copy together, so each case checks both and then rereads the packed
 * image.
 */
#include "keys/button_assignment.h"

#include "image/default_images.h"
#include "image/image_codec.h"
#include "image/section_checks.h"
#include "keys/english_names.h"
#include "keys/long_press_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orln7a {
namespace {

// The editor as it starts: the first default image in the working copy and the store. Button 1
// is the only left click of either key mode.
class ButtonAssignmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto image = DefaultImage(0);
        // ASSERT in SetUp stops the test when default image 0 is not available.
        ASSERT_TRUE(image);
        copy = LoadWorkingCopy(*image);
        ReadImageIntoStore(copy, store);
    }

    // The image as the next write builds it.
    DataBuf Built() {
        // Building onto a copy leaves the fixture's working copy as the assignments left it, so
        // later checks can still read it.
        WorkingCopy built = copy;
        BuildImageFromStore(store, built);
        // Stamping after the build makes the packed image's section checks cover the built bytes.
        StampSectionChecks(built);
        DataBuf image{};
        PackWorkingCopy(built, image);
        return image;
    }

    std::array<std::string, 9> Names(int keyMode, const KeyNameSources& sources = {}) const {
        return ButtonNames(store, keyMode, EnglishNames(), sources);
    }

    SettingsStore store;
    WorkingCopy copy;
};

TEST_F(ButtonAssignmentTest, CodeGoesIntoTheTextListAndTheImageInStep) {
    struct Case {
        int keyMode;
        int button;
        KeyFunctionCode code;
        std::size_t imageOffset;
    };
    // Button b of key mode 1 is at image 0x40 + 3(b - 1), and key mode 2 starts 27 bytes later at
    // 0x5B, so mode 2 button 9 is 0x5B + 24 = 0x73.
    const Case cases[] = {
        {1, 1, {0x0A, 0x05, 0x00}, 0x40},
        {1, 9, {0x02, 0x01, 0x04}, 0x58},
        {2, 1, {0x06, 0x01, 0x21}, 0x5B},
        {2, 9, {0x03, 0x00, 0xCD}, 0x73},
    };
    for (const Case& c : cases) {
        // Calling SetUp again gives each case a fresh store and working copy.
        SetUp();
        ASSERT_TRUE(AssignButtonCode(store, copy, c.keyMode, c.button, c.code));
        const std::string text = FormatKeyFunctionCode(c.code);
        EXPECT_EQ(KeyModeTexts(store, c.keyMode)[std::size_t(c.button - 1)], text);
        // The working copy agrees with the text before any build, check byte included.
        EXPECT_EQ(FormatKeyFunctionCode(ProfileKey(copy, c.keyMode - 1, std::size_t(c.button - 1))),
                  text);
        // AssignButtonCode keeps the profile section's check valid in the working copy itself,
        // before StampSectionChecks ever runs.
        EXPECT_TRUE(SectionCheckPasses(SectionBytes(copy, ImageSection::Profile)));

        const DataBuf image = Built();
        EXPECT_EQ(image[c.imageOffset], c.code.type) << text;
        EXPECT_EQ(image[c.imageOffset + 1], c.code.p1) << text;
        EXPECT_EQ(image[c.imageOffset + 2], c.code.p2) << text;
        SectionCheckReport report;
        SettingsStore reread;
        ReadImageIntoStore(LoadWorkingCopy(image, &report), reread);
        EXPECT_EQ(report.profile, CheckOutcome::Ok) << text;
        EXPECT_EQ(reread.profile1KeyTexts, store.profile1KeyTexts) << text;
        EXPECT_EQ(reread.profile2KeyTexts, store.profile2KeyTexts) << text;
    }
}

TEST_F(ButtonAssignmentTest, ButtonsOutsideTheKeyModesAreRefusedAndNothingChanges) {
    const SettingsStore storeBefore = store;
    const WorkingCopy copyBefore = copy;
    // Only key modes 1 and 2 and buttons 1–9 are accepted.
    for (const auto& [keyMode, button] : {std::pair{0, 1}, {3, 1}, {1, 0}, {2, 10}}) {
        EXPECT_FALSE(AssignButtonCode(store, copy, keyMode, button, {0x01, 0x02, 0x00}))
            << keyMode << "/" << button;
    }
    EXPECT_EQ(store, storeBefore);
    EXPECT_EQ(copy, copyBefore);
}

TEST_F(ButtonAssignmentTest, LeftClickRuleComparesTheShownNamesOfTheViewedKeyMode) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> keyMode2; // button, code text
        int button;                                        // of key mode 2
        std::string newName;
        bool allowed;
    };
    const Case cases[] = {
        {"the only left click cannot go", {}, 1, "Right Click", false},
        {"the only left click may stay a left click", {}, 1, "Left Click", true},
        {"other buttons change freely", {}, 3, "AIM", true},
        {"a second left click frees the first", {{8, "010100"}}, 1, "Right Click", true},
        {"a new left click elsewhere is one", {{1, "010200"}}, 4, "Left Click", true},
        {"no left click, none chosen", {{1, "010200"}}, 4, "DPI +", false},
        // Names, not codes: a macro that happens to be named so counts as a left click.
        {"a macro named like the left click", {{5, "060121"}}, 1, "Right Click", true},
    };
    // One macro named "Left Click" is enough for code 060121 to be shown under that name.
    const std::vector<std::string> slotNames = {"Left Click"};
    KeyNameSources sources;
    sources.macroNames = slotNames;
    for (const Case& c : cases) {
        SetUp();
        for (const auto& [button, text] : c.keyMode2)
            store.profile2KeyTexts[std::size_t(button - 1)] = text;
        // Only the shown names of the viewed key mode count, and a refusal carries the message key
        // Str108.
        const Status rule =
            CheckLeftClickRule(Names(2, sources), c.button, c.newName, EnglishNames());
        EXPECT_EQ(rule.ok(), c.allowed) << c.what;
        if (!rule) {
            EXPECT_EQ(rule.error().key, "Str108") << c.what;
        }
    }
}

TEST_F(ButtonAssignmentTest, LeftClickRuleFollowsTheAssignmentsAsTheyAreMade) {
    // Key mode 1 has left clicks on buttons 1 and 8: button 1 may change, then button 8 not.
    ASSERT_TRUE(AssignButtonCode(store, copy, 1, 8, {0x01, 0x01, 0x00}));
    ASSERT_TRUE(CheckLeftClickRule(Names(1), 1, "Right Click", EnglishNames()));
    ASSERT_TRUE(AssignButtonCode(store, copy, 1, 1, {0x01, 0x02, 0x00}));
    // Button 1 is now a right click, so button 8 holds the only left click of key mode 1.
    EXPECT_FALSE(CheckLeftClickRule(Names(1), 8, "DPI Loop", EnglishNames()));
    // Each key mode on its own: key mode 1's left click does not help key mode 2.
    EXPECT_FALSE(CheckLeftClickRule(Names(2), 1, "Right Click", EnglishNames()));
}

TEST_F(ButtonAssignmentTest, EveryAimButtonTakesTheSharedIndexInTextAndImage) {
    ASSERT_TRUE(AssignButtonCode(store, copy, 1, 3, {0x0A, 0x01, 0x00}));
    ASSERT_TRUE(AssignButtonCode(store, copy, 2, 5, {0x0A, 0x09, 0x00}));
    store.profile2KeyTexts[6] = "0a0200"; // text in either case is a code

    // The return value is the number of aim keys rewritten, three here across both key modes.
    // Other keys, such as the left click, keep their text.
    EXPECT_EQ(SetAimIndexOfKeys(store, copy, 7), 3);
    for (const auto& [keyMode, button] : {std::pair{1, 3}, {2, 5}, {2, 7}}) {
        const auto at = std::size_t(button - 1);
        EXPECT_EQ(KeyModeTexts(store, keyMode)[at], "0A0700") << keyMode << "/" << button;
        EXPECT_EQ(ProfileKey(copy, keyMode - 1, at), (KeyFunctionCode{0x0A, 0x07, 0x00}));
    }
    EXPECT_EQ(store.profile1KeyTexts[0], "010100");
    EXPECT_TRUE(SectionCheckPasses(SectionBytes(copy, ImageSection::Profile)));

    SetUp();
    const SettingsStore before = store;
    // With no aim keys assigned, nothing is rewritten and the store stays as it was.
    EXPECT_EQ(SetAimIndexOfKeys(store, copy, 7), 0);
    EXPECT_EQ(store, before);
}

TEST(LongPressOptions, OneAndTwoExcludeEachOtherThreeIsOnItsOwn) {
    using O = LongPressOption;
    struct Case {
        std::array<bool, 3> before; // options 1, 2, 3
        O clicked;
        std::array<bool, 3> after;
    };
    // Options 1 and 2 exclude each other: checking one clears the other, and clicking a checked
    // one clears it. Option 3 toggles without touching either.
    const Case cases[] = {
        {{false, false, false}, O::MiddleClick, {true, false, false}},
        {{false, true, false}, O::MiddleClick, {true, false, false}},
        {{true, false, true}, O::MiddleClick, {false, false, true}},
        {{true, false, false}, O::Dpi, {false, true, false}},
        {{false, true, true}, O::Dpi, {false, false, true}},
        {{true, false, false}, O::GunKey, {true, false, true}},
        {{false, true, true}, O::GunKey, {false, true, false}},
    };
    for (const Case& c : cases) {
        SettingsStore store;
        store.midPress = c.before[0];
        store.cpiPress = c.before[1];
        store.gunPress = c.before[2];
        ToggleLongPressOption(store, c.clicked);
        const std::array<bool, 3> after = {LongPressChecked(store, O::MiddleClick),
                                           LongPressChecked(store, O::Dpi),
                                           LongPressChecked(store, O::GunKey)};
        EXPECT_EQ(after, c.after) << static_cast<int>(c.clicked);
    }
}

TEST(LongPressOptions, GunKeyOptionOnlyInKeyMode2WithGunKeyAndLayout) {
    // Only key mode 2 with both other arguments true shows the option.
    EXPECT_TRUE(GunKeyOptionShown(2, true, true));
    EXPECT_FALSE(GunKeyOptionShown(1, true, true));
    EXPECT_FALSE(GunKeyOptionShown(2, false, true));
    EXPECT_FALSE(GunKeyOptionShown(2, true, false));
}

} // namespace
} // namespace orln7a
