// The logic of the two key capture dialogs, driven as a user drives them.

#include "keys/assembly_key.h"
#include "keys/one_key.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace orln7a {
namespace {

// Windows virtual keys used below.
constexpr int A = 'A', B = 'B', X = 'X';
constexpr int kPageDown = 34, kLeftWindows = 91, kLeftCtrl = 162, kShift = 16;

struct Press {
    int key;
    HeldModifiers held{};
};
struct Check {
    ModifierBox box;
    bool checked = true;
};
struct ClearIt {};
using Step = std::variant<Press, Check, ClearIt>;

TEST(AssemblyKey, StepsGiveTheShownTextAndTheCode) {
    using M = ModifierBox;
    const HeldModifiers shift{.shift = true};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string text;
        std::string code;
    };
    const Case cases[] = {
        {"the next key replaces the last", {Press{A}, Press{B}}, "B", "020005"},
        {"a checked box comes first", {Check{M::Ctrl}, Press{A}, Press{B}}, "Ctrl+B", "020105"},
        {"checking after the key", {Press{A}, Check{M::Shift}}, "Shift+A", "020204"},
        {"boxes in their order", {Check{M::Win}, Check{M::Ctrl}}, "Ctrl+Win", "020900"},
        {"no key, two boxes", {Check{M::Ctrl}, Check{M::Alt}}, "Ctrl+Alt", "020500"},
        {"a key held with Shift is ignored", {Press{A, shift}}, "", "020000"},
        {"and forgets the key before it", {Press{A}, Press{B, shift}}, "", "020000"},
        {"the Windows keys are ignored", {Press{kLeftWindows}, Press{92}}, "", "020000"},
        {"so are Ctrl and Shift themselves", {Press{kLeftCtrl}, Press{kShift}}, "", "020000"},
        {"unchecking the first word",
         {Check{M::Ctrl}, Check{M::Alt}, Press{X}, Check{M::Ctrl, false}},
         "Alt+X",
         "02041B"},
        {"unchecking a later word",
         {Check{M::Ctrl}, Check{M::Alt}, Press{X}, Check{M::Alt, false}},
         "Ctrl+X",
         "02011B"},
        {"unchecking the only word", {Check{M::Win}, Check{M::Win, false}}, "", "020000"},
        {"clear starts over", {Check{M::Ctrl}, Press{A}, ClearIt{}}, "", "020000"},
        {"a key after clear", {Check{M::Alt}, Press{A}, ClearIt{}, Press{B}}, "B", "020005"},
        {"names are the listener's", {Press{kPageDown}}, "Page Down", "02004E"},
    };
    for (const Case& c : cases) {
        AssemblyKeyCapture dialog;
        for (const Step& step : c.steps) {
            if (const auto* press = std::get_if<Press>(&step))
                dialog.KeyDown(press->key, press->held);
            else if (const auto* check = std::get_if<Check>(&step))
                dialog.SetBox(check->box, check->checked);
            else
                dialog.Clear();
        }
        const AssemblyKeyResult result = dialog.Confirm();
        EXPECT_EQ(result.name, c.text) << c.what;
        EXPECT_EQ(result.CodeText(), c.code) << c.what;
    }
}

TEST(AssemblyKey, IgnoredKeysAreSwallowedAndClearUnchecksTheBoxes) {
    AssemblyKeyCapture dialog;
    EXPECT_TRUE(dialog.KeyDown(A));
    EXPECT_FALSE(dialog.KeyDown(B, {.alt = true}));
    EXPECT_FALSE(dialog.keyCaptured());
    EXPECT_EQ(dialog.usage(), 0);
    dialog.SetBox(ModifierBox::Shift, true);
    dialog.Clear();
    EXPECT_FALSE(dialog.checked(ModifierBox::Shift));
    EXPECT_EQ(dialog.modifierBits(), 0);
}

TEST(OneKey, LinesForPressAndRelease) {
    struct Case {
        KeyLineKind kind;
        int key;
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {KeyLineKind::Press, kPageDown, "Page Down", "Page Down CODE:824E"},
        {KeyLineKind::Release, A, "A", "A CODE:0204"},
        // Modifier and Windows keys are taken too; sides of Ctrl, Shift, Alt are not kept.
        {KeyLineKind::Press, kLeftCtrl, "Ctrl", "Ctrl CODE:82E0"},
        {KeyLineKind::Release, 165, "Alt", "Alt CODE:02E2"},
        {KeyLineKind::Press, kLeftWindows, "Left Windows", "Left Windows CODE:82E3"},
        // A key without a usage still gives a line.
        {KeyLineKind::Press, 182, "Launch_App1", "Launch_App1 CODE:8200"},
    };
    for (const Case& c : cases) {
        OneKeyCapture dialog(c.kind);
        dialog.KeyDown(X);
        dialog.KeyDown(c.key);
        EXPECT_EQ(dialog.Confirm().name, c.text) << c.key;
        EXPECT_EQ(dialog.Confirm().line, c.line) << c.key;
    }
}

TEST(OneKey, ClearEmptiesTheTextButKeepsTheLine) {
    OneKeyCapture dialog(KeyLineKind::Press);
    dialog.KeyDown(kPageDown);
    dialog.Clear();
    EXPECT_EQ(dialog.Confirm().name, "");
    EXPECT_EQ(dialog.Confirm().line, "Page Down CODE:824E");
}

} // namespace
} // namespace orln7a
