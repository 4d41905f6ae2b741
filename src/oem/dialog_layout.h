#pragma once

// Where the small dialogs (key capture, macro name, delay and value input) put their controls,
// from the layout table of the display set. The assembly key dialog has keys of its own; the
// other dialogs share one set.

#include "common/result.h"
#include "oem/layout_types.h"
#include "oem/settings_text.h"

#include <array>

namespace orln7a {

struct DialogLayout {
    int fontSize = 0;
    Rgb text;     // captions
    Rgb editText; // the edit's text
    PixelPoint title, edit;
    int editWidth = 0;
    // Ctrl, Shift, Alt, Win: the assembly key dialog only.
    std::array<PixelPoint, 4> modifiers{};
    PixelPoint confirm, clear, close;
    bool operator==(const DialogLayout&) const = default;
};

struct DialogLayouts {
    DialogLayout assemblyKey; // keys Size_J, Color_K, AKT_, AKC_, MK_, AK_
    DialogLayout input;       // keys Size_L, Color_L, MNT_, MNC_, MN_
};

// Refused with the first missing or non-numeric key, like the rest of the layout table.
Result<DialogLayouts> PlanDialogs(const SettingsSection& table);

} // namespace orln7a
