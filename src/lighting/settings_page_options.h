#pragma once

// What page 2 shows of the system's own mouse settings besides its sliders: the two options
// drawn as check images. They are no part of the parameter image, so they have no holder in the
// settings store. The settings page controller owns one of these and draws the check images
// from it; until it does, the page starts from these values.

namespace orln7a {

struct SettingsPageOptions {
    bool enhancePointerPrecision = true; // Img_IsControl
    bool oneScreenAtATime = false;       // Img_IsScreen: the wheel scrolls a screen a notch

    friend bool operator==(const SettingsPageOptions&, const SettingsPageOptions&) = default;
};

} // namespace orln7a
