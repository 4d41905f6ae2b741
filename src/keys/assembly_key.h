#pragma once

// What the assembly key dialog does, without its window: the user presses one key and checks
// any of the four modifier boxes, and the dialog builds a keyboard code (type 02) and the name
// it shows. Keys are Windows virtual-key codes (platform_keys.h); names are the listener's.
//
// The text of the edit box is edited step by step, exactly as the dialog always has, rather
// than rebuilt from the state: unchecking a box removes its word from whatever the text is.

#include "common/key_function_code.h"

#include <array>
#include <cstdint>
#include <string>

namespace orln7a {

// The modifier boxes CB_Ctrl, CB_Shift, CB_Alt, CB_Win, in the order their words are joined.
enum class ModifierBox { Ctrl, Shift, Alt, Win };

// Which of Shift, Ctrl and Alt are held down while a key goes down.
struct HeldModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// What Confirm hands to the assignment page: the name to show and the code to store.
struct AssemblyKeyResult {
    std::string name;     // the edit box's text, "Ctrl+Alt+X"
    KeyFunctionCode code; // 02, modifier bits, usage (0 when no key was pressed)
    std::string CodeText() const { return FormatKeyFunctionCode(code); }
};

class AssemblyKeyCapture {
public:
    // As the dialog opens: empty text, no key, all boxes unchecked.
    AssemblyKeyCapture() = default;

    // A key goes down in the edit box. The key captured before is forgotten first (the text
    // goes back to the checked modifiers), so the next key replaces it. Then the Windows keys
    // (91, 92) and any key pressed while Shift, Ctrl or Alt is held are ignored: modifiers come
    // from the boxes only. The Shift, Ctrl and Alt keys count as held as they go down. Returns
    // whether the key was taken; a key that is not taken is swallowed all the same. A
    // virtual key of 0 (a key with none) changes nothing.
    bool KeyDown(int virtualKey, HeldModifiers held = {});

    // Checking a box sets the text to the checked modifiers, then "+" and the key's name when a
    // key has been captured. Unchecking box W edits the text: when it begins with W, W goes if
    // the text is exactly W, else the first "W+"; otherwise the first "+W" goes.
    void SetBox(ModifierBox box, bool checked);

    // The result of the boxes and the captured key; the dialog then closes.
    AssemblyKeyResult Confirm() const;

    // Empty text, no key, all boxes unchecked; the dialog stays open. (The window also drops
    // any result it was holding.)
    void Clear();

    const std::string& text() const { return text_; }
    bool checked(ModifierBox box) const { return boxes_[static_cast<std::size_t>(box)]; }
    bool keyCaptured() const { return keyCaptured_; }
    std::uint8_t usage() const { return usage_; }
    // The modifier bits of the checked boxes: bit 0 Ctrl, 1 Shift, 2 Alt, 3 Win.
    std::uint8_t modifierBits() const;
    // The words of the checked boxes in the order Ctrl, Shift, Alt, Win, joined with "+".
    std::string modifierText() const;

private:
    std::string text_;
    std::array<bool, 4> boxes_{};
    bool keyCaptured_ = false;
    std::string keyName_;
    std::uint8_t usage_ = 0;
};

} // namespace orln7a
