#pragma once

// The choices of the macro page that its radio images show: how the steps being recorded get
// their delays, whether the macro stops when its button is released, how it loops, and which
// delay the insert panel adds. They describe what the next recording or insertion does, not a
// field of the parameter image. The macro page controller owns one of these and draws the
// indicators and the boxes from it.

#include "macros/macro_content.h"
#include "macros/macro_lines.h"

namespace orln7a {

struct MacroPageOptions {
    DelayMode delay = DelayMode::Recorded;       // LED_RecDelay, LED_DelayTime, LED_NoDelay
    int fixedDelayMs = 32;                       // Edt_Delay, 0..2040
    bool releaseStop = false;                    // Img_ReleaseStop; false: Img_ReleaseContiue
    MacroLoop loop = MacroLoop::None;            // Img_CircleTimes, Img_CircleAll; None: neither
    int loopTimes = 8;                           // Edt_Circle_Times, 1..255
    DelayMode insertDelay = DelayMode::Recorded; // LED_InsertRecDelay .. LED_InsertNoDelay
    int insertDelayMs = 50;                      // Edt_InsertDelay, 0..2040

    friend bool operator==(const MacroPageOptions&, const MacroPageOptions&) = default;
};

} // namespace orln7a
