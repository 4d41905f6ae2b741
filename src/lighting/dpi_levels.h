#pragma once

// The rules of the DPI page without widgets: the slider ruler that every stepped slider snaps
// to, the DPI texts, the level count with the levels it enables, and the current level. Levels
// are numbered 1..7 as the page shows them; the store keeps the count as cpiStep (count - 2) and
// the current level 0-based.

#include "image/settings_store.h"

#include <string>

namespace orln7a {

inline constexpr int kDpiLevels = 7;
inline constexpr int kMinDpiLevels = 2;
// The DPI sliders are this many pixels wide; their ruler is laid over this width.
inline constexpr int kDpiRulerWidth = 225;

// A ruler: `positions` stops, the first interval ending at start + step.
struct SliderRuler {
    int positions = 1;
    int start = 0;
    int step = 1;
    friend bool operator==(const SliderRuler&, const SliderRuler&) = default;
};

// The slider value (100 per stop) under pointer x: x at or left of the ruler's start gives 0,
// x beyond the last interval gives the last stop.
int GetSliderRulerByX(int x, const SliderRuler& ruler);

// The ruler of the DPI and AIM sliders for a brand offering `dpiCount` values (1..12).
SliderRuler DpiRuler(int dpiCount);

// The language key of DPI index 0..11 ("Str300".."Str311"); any other index gives "Str300",
// which is what a level without a value shows.
std::string DpiTextKey(int index);
// The language key of a 1-based index (1 -> "Str300" .. 12 -> "Str311"), empty for others.
std::string GetDisplayByIndex(int index);

// The number of levels in use (2..7) that the store holds; a missing or broken count reads as 2.
int LevelCount(const SettingsStore& store);
// Levels 1 and 2 are always in use, level n when n does not exceed the count.
bool LevelEnabled(const SettingsStore& store, int level);
// The current level 1..7 (1 when none is held).
int CurrentLevel(const SettingsStore& store);

// Sets the count (clamped to 2..7); the highest level in use becomes the current one.
void SetLevelCount(SettingsStore& store, int count);

// A click on level n's label: only the first level out of use can be taken into use and only
// the last level in use (3..7) out of it. Returns whether the count changed.
bool ToggleLevel(SettingsStore& store, int level);

// A click on level n's check image: n becomes current when it is in use. Returns whether it did.
bool SetCurrentLevel(SettingsStore& store, int level);

} // namespace orln7a
