#pragma once

// The rules of the Light page without widgets: which rows the LED hardware shows, the mode
// chosen when a type is applied, the LED count and speed step rows and the breathing-speed
// slider.

#include "image/settings_store.h"
#include "lighting/dpi_levels.h"

namespace orln7a {

// Which groups of the Light page the LED type shows.
struct LedPlan {
    bool mcuModes = false;   // lbl_MCULEDMode1.. / Img_MCULEDMode1..
    bool rbModes = false;    // lbl_RBLEDMode1.. / Img_RBLEDMode1..
    bool countStep = false;  // the LED count and speed step image rows
    bool modeSwitch = false; // the L+DPI switch pair
    bool brightness = false; // lbl_MCULED3Control / lbl_MCULED6Control
    bool breathSlider = false;
    friend bool operator==(const LedPlan&, const LedPlan&) = default;
};

LedPlan PlanForLedType(LedType type);

// Applying a type (after every read, or a click on its radio): the flowing and two-colour
// lights start at their mode 2.
void ApplyLedType(SettingsStore& store, LedType type);

inline constexpr int kLedModes = 7;
inline constexpr int kMinLedCount = 4, kMaxLedCount = 13;
inline constexpr int kLedCountImages = kMaxLedCount - kMinLedCount + 1;
inline constexpr int kMaxLedStep = 7;
inline constexpr int kLedStepImages = kMaxLedStep + 1;

// Count image k (1..10) means k + 3 LEDs; step image k (1..8) means step k - 1.
void SetLedCountImage(SettingsStore& store, int image);
void SetLedStepImage(SettingsStore& store, int image);
// The image that the store's count / step selects (0 when the value is missing or broken).
int LedCountImage(const SettingsStore& store);
int LedStepImage(const SettingsStore& store);
// Whether image k of a row lights up when image `chosen` is selected: the bar style lights only
// the chosen one, the progress style every image up to it.
bool RowImageLit(int image, int chosen, bool barStyle);

// The breathing-speed slider: eight stops 30 px apart from -15, slider value 100 per stop, the
// fastest step on the right.
inline constexpr SliderRuler kBreathRuler{kLedStepImages, -15, 30};
int BreathSliderValue(const SettingsStore& store);
// Mouse-up at x: the store takes the step under it; returns the slider's snapped value.
int SetBreathSpeedAt(SettingsStore& store, int x);

} // namespace orln7a
