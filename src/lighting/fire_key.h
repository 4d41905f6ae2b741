#pragma once

// The rapid-fire key's two values without widgets: the shot count (the store keeps count - 1,
// 255 while continuous fire is on) and the interval between shots, both edited as text.

#include "image/holder_text.h"
#include "image/settings_store.h"

#include <string>
#include <string_view>

namespace orln7a {

// The count edit: 1..255 shots, an emptied box means 2.
inline constexpr NumericRange kFireCountRange{1, 255, 2};
// The interval edit: 0..255 delay units, an emptied box means 0.
inline constexpr NumericRange kFireTimeRange{0, 255, 0};
// What the count edit shows while continuous fire is on.
inline constexpr std::string_view kContinuousCountText = "3";

// The count edit takes `text`: returns what the edit shows now; a number sets the store's count.
// Ignored while continuous fire is on.
std::string SetFireCountText(SettingsStore& store, std::string_view text);
// The interval edit takes `text`: returns what it shows now, which the store holds too.
std::string SetFireTimeText(SettingsStore& store, std::string_view text);
// Continuous fire on (count 255) or off (back to three shots).
void SetFireContinue(SettingsStore& store, bool on);

// What the two edits show for the store.
std::string FireCountText(const SettingsStore& store);
std::string FireTimeText(const SettingsStore& store);

} // namespace orln7a
