// Library macros given to buttons: the mouse's slots in EEPROM mode, the driver's list in
// driver mode, and the left-click rule in both.

#include "sync/macro_assignment.h"

#include "keys/button_assignment.h"
#include "oem/language_table.h"

#include <gtest/gtest.h>

#include <string>

namespace orln7a {
namespace {

const LanguageTable& English() {
    return BuiltInLanguageTables()[0];
}

struct Fixture {
    explicit Fixture(bool eeprom) {
        LoadedOemSettings oem = *LoadOemSettings();
        oem.eepromMode = eeprom;
        state = MakeEditorState(oem, "");
        for (const char* name : {"one", "two", "three", "four", "five", "six", "seven"}) {
            const std::size_t i = *state.macroBook.Create(name);
            EXPECT_TRUE(state.macroBook.Encode(
                i, MacroLines{"00", {"1 A CODE:8204", "2 A CODE:0204"}}, {}));
        }
    }
    Status Assign(int button, std::size_t macro, int keyMode = 1) {
        const auto shown = ButtonNames(state.store, keyMode, English());
        return AssignLibraryMacro(state, keyMode, button, macro, shown, English());
    }
    const std::string& Code(int button, int keyMode = 1) {
        return KeyModeTexts(state.store, keyMode)[static_cast<std::size_t>(button - 1)];
    }
    EditorState state;
};

TEST(MacroAssignment, EepromMacrosGoIntoSlotsThatButtonsShareByName) {
    Fixture f(true);
    ASSERT_TRUE(f.Assign(3, 0));
    EXPECT_EQ(f.Code(3), "060121");
    EXPECT_EQ(f.state.slotNameList[0], "one");
    EXPECT_EQ(f.state.macroSlots[0], f.state.macroBook.entry(0));

    // The same macro on another button plays the same slot.
    ASSERT_TRUE(f.Assign(4, 0, 2));
    EXPECT_EQ(f.Code(4, 2), "060121");

    // A macro that stops on release is played with type 0E.
    f.state.macroBook.SetReleaseMode(1, true);
    ASSERT_TRUE(f.Assign(5, 1));
    EXPECT_EQ(f.Code(5), "0E0221");
    // The slot copies are in the image as the mouse will hold them.
    EXPECT_EQ(f.state.dataBuf[0x200 + 0x20], 1);
}

TEST(MacroAssignment, ASlotTakingNewContentIsWrittenAgain) {
    Fixture f(true);
    f.state.deviceSlotNames[0] = "one"; // as read from a mouse holding an older "one"
    f.state.macroSlots[0].name = f.state.macroBook.entry(0).name;
    ASSERT_TRUE(f.Assign(3, 0));
    EXPECT_EQ(f.state.deviceSlotNames[0], "");
}

TEST(MacroAssignment, RefusalsChangeNothing) {
    Fixture f(true);
    const EditorState before = f.state;
    // Button 1 is the only left click of key mode 1.
    EXPECT_EQ(f.Assign(1, 0).error().key, "Str108");
    EXPECT_EQ(f.state.store.profile1KeyTexts, before.store.profile1KeyTexts);
    EXPECT_EQ(f.state.slotNameList, before.slotNameList);

    // Six macros fill the six slots; a seventh has no room.
    for (int m = 0; m < 6; ++m)
        ASSERT_TRUE(f.Assign(m + 2 <= 9 ? m + 2 : 9, static_cast<std::size_t>(m), 2));
    const auto codes = f.state.store.profile2KeyTexts;
    const Status full = f.Assign(9, 6);
    ASSERT_FALSE(full);
    EXPECT_TRUE(full.error().quiet);
    EXPECT_EQ(f.state.store.profile2KeyTexts, codes);
    EXPECT_EQ(f.Assign(2, 99).error().quiet, true);
}

TEST(MacroAssignment, DriverMacrosAreFoundOrAppendedByName) {
    Fixture f(false);
    ASSERT_TRUE(f.Assign(3, 0));
    ASSERT_TRUE(f.Assign(4, 0));
    ASSERT_TRUE(f.Assign(5, 1));
    EXPECT_EQ(f.Code(3), "060120");
    EXPECT_EQ(f.Code(4), "060120");
    EXPECT_EQ(f.Code(5), "060920");
    ASSERT_EQ(f.state.assignedDriverMacros.size(), 2u);
    EXPECT_EQ(f.state.assignedDriverMacros[1], f.state.macroBook.record(1));
    EXPECT_EQ(MacroButtonNames(f.state), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(f.Assign(1, 2).error().key, "Str108");
    EXPECT_EQ(f.state.assignedDriverMacros.size(), 2u);
}

} // namespace
} // namespace orln7a
