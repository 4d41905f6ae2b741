#pragma once

// What the one-key dialog does, without its window: the user presses a single key and the
// macro editor gets a key event line for it, "Page Down CODE:824E". Every key is taken,
// modifiers and Windows keys too. Keys are Windows virtual-key codes (platform_keys.h).

#include <cstdint>
#include <string>

namespace orln7a {

// The kind of line the macro editor asks for.
enum class KeyLineKind {
    Press = 1,   // "82" + usage
    Release = 2, // "02" + usage
};

struct OneKeyResult {
    std::string name; // the edit box's text
    std::string line; // "<name> CODE:82<usage>" or "<name> CODE:02<usage>"
};

class OneKeyCapture {
public:
    explicit OneKeyCapture(KeyLineKind kind) : kind_(kind) {}

    // A key goes down: it replaces the key captured before. Left and right Shift, Ctrl and Alt
    // are taken as the plain keys, as Windows reports them to the dialog ("Ctrl CODE:82E0"). A
    // virtual key of 0 (a key with none) changes nothing.
    void KeyDown(int virtualKey);

    // The edit box's text and the line; the dialog then closes.
    OneKeyResult Confirm() const { return {text_, line_}; }

    // Empties the edit box only; the line stays as it was.
    void Clear() { text_.clear(); }

    const std::string& text() const { return text_; }
    const std::string& line() const { return line_; }
    std::uint8_t usage() const { return usage_; }

private:
    KeyLineKind kind_;
    std::string text_;
    std::string line_;
    std::uint8_t usage_ = 0;
};

} // namespace orln7a
