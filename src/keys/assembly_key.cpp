/*
 * Tracks the assembly key dialog's edit text, four modifier boxes and one captured key, and
 * Confirm turns them into a keyboard key-function code. KeyDown and SetBox both edit text_ in
 * place, so the shown text depends on the order of key presses and box changes. modifierBits and
 * usage_, by contrast, always come from the current state.
 */
#include "keys/assembly_key.h"

#include "keys/listener_keys.h"
#include "keys/platform_keys.h"
#include "keys/usage_tables.h"

#include <string_view>

namespace orln7a {

namespace {

constexpr std::array<std::string_view, 4> kBoxWords = {"Ctrl", "Shift", "Alt", "Win"};
constexpr std::array<std::uint8_t, 4> kBoxBits = {kModifierCtrl, kModifierShift, kModifierAlt,
                                                  kModifierWin};

constexpr int kLeftWindows = 91;
constexpr int kRightWindows = 92;

// Removes the first occurrence of `part` from `text`, if any.
void EraseFirst(std::string& text, std::string_view part) {
    if (const auto at = text.find(part); at != std::string::npos)
        text.erase(at, part.size());
}

// Whether the key's generic modifier code is one of the three that KeyDown refuses.
bool IsHeldModifierKey(int virtualKey) {
    const int generic = GenericModifierKey(virtualKey);
    return generic == 16 || generic == 17 || generic == 18;
}

} // namespace

std::uint8_t AssemblyKeyCapture::modifierBits() const {
    std::uint8_t bits = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i])
            bits |= kBoxBits[i];
    }
    return bits;
}

std::string AssemblyKeyCapture::modifierText() const {
    std::string text;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!boxes_[i])
            continue;
        if (!text.empty())
            text += '+';
        text += kBoxWords[i];
    }
    return text;
}

bool AssemblyKeyCapture::KeyDown(int virtualKey, HeldModifiers held) {
    if (virtualKey <= 0)
        return false;
    // The old key is dropped before the checks below, so even a refused key clears the key
    // captured before it.
    if (keyCaptured_) {
        keyCaptured_ = false;
        keyName_.clear();
        usage_ = 0;
        text_ = modifierText();
    }
    if (virtualKey == kLeftWindows || virtualKey == kRightWindows || held.shift || held.ctrl ||
        held.alt || IsHeldModifierKey(virtualKey))
        return false;
    keyName_ = std::string(GetListenerKeyName(virtualKey));
    // With Ctrl checked the text is "Ctrl", and pressing X then gives "Ctrl+X".
    text_ = text_.empty() ? keyName_ : text_ + "+" + keyName_;
    usage_ = GetUsageByVirtualKey(virtualKey);
    keyCaptured_ = true;
    return true;
}

void AssemblyKeyCapture::SetBox(ModifierBox box, bool checked) {
    const auto index = static_cast<std::size_t>(box);
    boxes_[index] = checked;
    if (checked) {
        text_ = modifierText();
        if (keyCaptured_)
            text_ += "+" + keyName_;
        return;
    }
    const std::string word(kBoxWords[index]);
    // From "Ctrl+Shift+X", unchecking Shift removes "+Shift" to give "Ctrl+X"; unchecking Ctrl
    // then removes "Ctrl+" to give "X".
    if (text_.starts_with(word)) {
        if (text_ == word)
            text_.clear();
        else
            EraseFirst(text_, word + "+");
    } else {
        EraseFirst(text_, "+" + word);
    }
}

AssemblyKeyResult AssemblyKeyCapture::Confirm() const {
    // usage_ stays 0 when no key was captured, so the code then carries modifier bits only.
    return {text_, {static_cast<std::uint8_t>(KeyFunctionType::Keyboard), modifierBits(), usage_}};
}

void AssemblyKeyCapture::Clear() {
    *this = AssemblyKeyCapture();
}

} // namespace orln7a
