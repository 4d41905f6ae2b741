#pragma once

// The choices of the macro page that its radio images show: how the steps being recorded get
// their delays, whether the macro stops when its button is released, how it loops, and which
// delay the insert panel adds. They describe what the next recording or insertion does, not a
// field of the parameter image. The macro page controller owns one of these and draws the
// indicators from it; until it does, the page starts from these values.

#include "macros/macro_content.h"
#include "macros/macro_lines.h"

namespace orln7a {

struct MacroPageOptions {
    DelayMode delay = DelayMode::Recorded;       // LED_RecDelay, LED_DelayTime, LED_NoDelay
    bool releaseStop = false;                    // Img_ReleaseStop; false: Img_ReleaseContiue
    MacroLoop loop = MacroLoop::None;            // Img_CircleTimes, Img_CircleAll; None: neither
    DelayMode insertDelay = DelayMode::Recorded; // LED_InsertRecDelay .. LED_InsertNoDelay

    friend bool operator==(const MacroPageOptions&, const MacroPageOptions&) = default;
};

} // namespace orln7a
