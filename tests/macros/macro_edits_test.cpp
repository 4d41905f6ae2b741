// Event edits of the macro page on the lines of a macro.

#include "macros/macro_edits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orln7a {
namespace {

// Every case uses header "10" so that the tests can confirm that edits never touch the header.
MacroLines Lines(std::vector<std::string> events) {
    return MacroLines{"10", std::move(events)};
}

// The first digit gives the kind of event (1 press, 2 release, 0 delay). A press sets the 0x80 bit
// of the code, as in 8101 against 0101 and 00A1 against 0021.
const std::string kCtrlDown = "1 Ctrl CODE:8101";
const std::string kCtrlUp = "2 Ctrl CODE:0101";
const std::string kADown = "1 A CODE:8204";
const std::string kAUp = "2 A CODE:0204";
const std::string kLeftDown = "1 LeftKey CODE:00A1";
const std::string kLeftUp = "2 LeftKey CODE:0021";

// A selected value of -1 means that no row is left to select.
struct DeleteCase {
    const char* what;
    std::vector<std::string> before;
    int row;
    std::vector<std::string> after;
    int selected;
};

// Deleting a press also deletes the first later line of the same key. Deleting a release also
// deletes the nearest earlier line of that key. The returned row is the one before the first
// deleted row, or row 0 when the deleted rows start at row 0 or 1. A release with no partner is
// deleted alone and the selection stays on its row.
TEST(MacroEdits, DeleteTakesTheKeysPartnerAndMovesTheSelection) {
    const std::vector<DeleteCase> cases = {
        {"a delay goes alone; the row before is selected",
         {kADown, "0 50", kAUp},
         1,
         {kADown, kAUp},
         0},
        {"the first row deleted keeps row 0 selected",
         {"0 50", kADown, kAUp},
         0,
         {kADown, kAUp},
         0},
        {"a press takes the first later line of its key, even another press",
         {"0 5", kADown, kADown, kAUp},
         1,
         {"0 5", kAUp},
         0},
        {"a release takes the nearest earlier line of its key",
         {kLeftDown, "0 10", kLeftDown, "0 20", kLeftUp},
         4,
         {kLeftDown, "0 10", "0 20"},
         2},
        {"a release at row 1 with its partner selects row 0",
         {kLeftDown, kLeftUp, "0 9"},
         1,
         {"0 9"},
         0},
        {"a press that is the last line goes alone", {"0 5", kADown}, 1, {"0 5"}, 0},
        {"a release without a partner goes alone and the selection stays",
         {kADown, kCtrlUp, "0 7", kAUp},
         1,
         {kADown, "0 7", kAUp},
         1},
        {"the last line deleted leaves no row", {"3 FB0C"}, 0, {}, -1},
    };
    for (const DeleteCase& c : cases) {
        MacroLines lines = Lines(c.before);
        EXPECT_EQ(DeleteMacroEvent(lines, c.row), std::optional<int>(c.selected)) << c.what;
        EXPECT_EQ(lines.events, c.after) << c.what;
        EXPECT_EQ(lines.header, "10") << c.what;
    }
}

// Each edit targets row 1 of a two-line list. Delays are clamped to 2040. For moves, FB lines
// (axis X) and FA lines (axis Y) change their kind digit with the sign: 12 is kind 3, while 0 and
// -12 are kind 4. A value of -300 is clamped to -128, which is written as the byte 80.
TEST(MacroEdits, EditReplacesTheEventWithWhatTheDialogGave) {
    struct Case {
        std::string before;
        std::string text;
        std::optional<std::string> after; // nullopt: refused
    };
    const std::vector<Case> cases = {
        {"0 50", "120", "0 120"},
        {"0 50", "9999", "0 2040"},
        {"0 50", "", std::nullopt},
        // The key dialog's capture keeps the kind of the old line.
        {kCtrlDown, "Ctrl CODE:82E0", "1 Ctrl CODE:82E0"},
        {kAUp, "B CODE:0205", "2 B CODE:0205"},
        {"3 FB0C", "0", "4 FB00"},
        {"4 FBF4", "127", "3 FB7F"},
        {"5 FA01", "-300", "6 FA80"},
        {"6 FAFF", "-", std::nullopt},
        {"5 FA01", "", std::nullopt},
    };
    for (const Case& c : cases) {
        MacroLines lines = Lines({"0 1", c.before});
        const auto selected = EditMacroEvent(lines, 1, c.text);
        // A refused edit must leave the old line in place.
        EXPECT_EQ(lines.events[1], c.after.value_or(c.before)) << c.before << " / " << c.text;
        EXPECT_EQ(selected.has_value(), c.after.has_value()) << c.before << " / " << c.text;
    }
    // An edit on an empty list has no row to change and is refused.
    MacroLines none = Lines({});
    EXPECT_FALSE(EditMacroEvent(none, 0, "5"));
}

// Inserting before a row returns that row, and inserting after it returns the row plus one. A row
// past the last line, or a negative row, is refused. The X move of 0 becomes "4 FB00" and the Y
// move of 127 becomes "5 FA7F".
TEST(MacroEdits, InsertGoesBeforeOrAfterTheSelectedEvent) {
    MacroLines lines = Lines({kADown, kAUp});
    EXPECT_EQ(InsertMacroEvent(lines, 0, DelayLine(30), true), 0);
    EXPECT_EQ(InsertMacroEvent(lines, 2, MoveLine(MacroAxis::X, 0), false), 3);
    EXPECT_EQ(InsertMacroEvent(lines, 3, MoveLine(MacroAxis::Y, 127), false), 4);
    EXPECT_EQ(lines.events, (std::vector<std::string>{"0 30", kADown, kAUp, "4 FB00", "5 FA7F"}));
    EXPECT_FALSE(InsertMacroEvent(lines, 5, DelayLine(1), true));
    EXPECT_FALSE(InsertMacroEvent(lines, -1, DelayLine(1), false));
}

// These are the clamps the edit cases rely on: delays to 0 to 2040 and moves to -128 to 127. A box
// that holds no number, such as "-" or an empty one, gives nullopt.
TEST(MacroEdits, EntryValuesFollowTheBoxRules) {
    EXPECT_EQ(DelayEntryValue("-5"), 0);
    EXPECT_EQ(DelayEntryValue("2041"), 2040);
    EXPECT_EQ(MoveEntryValue("128"), 127);
    EXPECT_EQ(MoveEntryValue("-129"), -128);
    EXPECT_FALSE(MoveEntryValue("-"));
    EXPECT_FALSE(DelayEntryValue(""));
}

} // namespace
} // namespace orln7a
