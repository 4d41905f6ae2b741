#pragma once

// The rules of the button assignment page, without widgets: storing a button's function, the
// rule that a left click must remain in each key mode, and the AIM index that every AIM button
// shares. Key modes are numbered 1 and 2 and buttons 1 to 9, as the page shows them.
//
// A button's function lives twice: as a code text in the store (profile1KeyTexts,
// profile2KeyTexts) and as three bytes in the working copy. Every change here writes both, so
// that they always agree; the profile check byte is stamped with every change.

#include "common/key_function_code.h"
#include "common/result.h"
#include "image/image_layout.h"
#include "image/settings_store.h"
#include "keys/key_function_name.h"
#include "oem/language.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orln7a {

inline constexpr int kButtonsPerKeyMode = 9;

// The language key of the message that refuses to take away the last left click.
inline constexpr std::string_view kKeepLeftClickMessage = "Str108";

// The nine code texts of key mode 1 or 2 (any other number gives key mode 1's).
std::array<std::string, 9>& KeyModeTexts(SettingsStore& store, int keyMode);
const std::array<std::string, 9>& KeyModeTexts(const SettingsStore& store, int keyMode);

// Button `button` (1..9) of key mode `keyMode` (1 or 2) takes `code`: its text into the store,
// its bytes into the working copy, the profile check byte stamped. A button or key mode out of
// range is refused and nothing changes.
Status AssignButtonCode(SettingsStore& store, WorkingCopy& copy, int keyMode, int button,
                        KeyFunctionCode code);

// The names the nine buttons of a key mode show (`RefreshProfile1Keys`, `RefreshProfile2Keys`);
// a text that is no code, or a code without a name, shows as the empty text.
std::array<std::string, 9> ButtonNames(const SettingsStore& store, int keyMode,
                                       const LanguageLookup& language,
                                       const KeyNameSources& sources = {});

// The left-click rule compares what the buttons show, not their codes: it holds when any of
// `shownNames` equals the left-click name of the current language ("Str210").
bool KeepsLeftClick(std::span<const std::string> shownNames, const LanguageLookup& language);

// Whether button `button` (1..9) of the viewed key mode may change to a function named
// `newName`: `shownNames` are the nine names shown now, the selected one is replaced by
// `newName` before the rule is applied. Refused with "Str108" when no left click would remain.
// Menu choices, the macro lists and driver macros go through it; the assembly key dialog does
// not.
Status CheckLeftClickRule(std::span<const std::string> shownNames, int button,
                          std::string_view newName, const LanguageLookup& language);

// Every AIM button (type 0A) of both key modes takes `aimIndex`, in the store and the working
// copy alike. Returns how many AIM buttons there are; with none, nothing changes. This is the
// step that runs before each write of the image and after the AIM slider is released.
int SetAimIndexOfKeys(SettingsStore& store, WorkingCopy& copy, std::uint8_t aimIndex);

} // namespace orln7a
