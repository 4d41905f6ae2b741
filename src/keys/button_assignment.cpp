/*
 * Stores button functions for key modes 1 and 2 and checks the left-click rule on the names the
 * buttons show. AssignButtonCode and SetAimIndexOfKeys both write through StoreButton, which puts
 * the code text into the store and the three bytes into the working copy together, so the two
 * cannot drift apart. AssignButtonCode stamps the profile check once per call, while
 * SetAimIndexOfKeys stamps once after all its changes. ButtonNames turns the stored texts into
 * display names, and CheckLeftClickRule tests a proposed change on a copy of those names without
 * writing anything.
 */
#include "keys/button_assignment.h"

#include "image/image_codec.h"
#include "image/section_checks.h"

#include <algorithm>
#include <vector>

namespace orln7a {

namespace {

// Language key of the left-click name; the rule compares names in the current language, so it
// follows a change of language.
constexpr std::string_view kLeftClickNameKey = "Str210";

// Stricter than KeyModeTexts, which maps any number other than 2 to key mode 1; here only 1 and 2
// pass.
bool ValidButton(int keyMode, int button) {
    return (keyMode == 1 || keyMode == 2) && button >= 1 && button <= kButtonsPerKeyMode;
}

// Writes one button without stamping, for the callers that change several.
void StoreButton(SettingsStore& store, WorkingCopy& copy, int keyMode, int button,
                 KeyFunctionCode code) {
    // No range check here: callers must pass a button of 1..9, which becomes index 0..8.
    const auto index = static_cast<std::size_t>(button - 1);
    KeyModeTexts(store, keyMode)[index] = FormatKeyFunctionCode(code);
    // The working copy takes the key mode from zero, so key mode 2 is written as 1.
    SetProfileKey(copy, keyMode - 1, index, {code.type, code.p1, code.p2});
}

} // namespace

std::array<std::string, 9>& KeyModeTexts(SettingsStore& store, int keyMode) {
    return keyMode == 2 ? store.profile2KeyTexts : store.profile1KeyTexts;
}

const std::array<std::string, 9>& KeyModeTexts(const SettingsStore& store, int keyMode) {
    return keyMode == 2 ? store.profile2KeyTexts : store.profile1KeyTexts;
}

Status AssignButtonCode(SettingsStore& store, WorkingCopy& copy, int keyMode, int button,
                        KeyFunctionCode code) {
    if (!ValidButton(keyMode, button))
        return MakeError("", "there is no button " + std::to_string(button) + " in key mode " +
                                 std::to_string(keyMode));
    StoreButton(store, copy, keyMode, button, code);
    // Reached only after the range check, so a refused request stamps nothing and leaves both
    // copies untouched.
    StampSectionCheck(copy, CheckedSection::Profile);
    return Ok();
}

std::array<std::string, 9> ButtonNames(const SettingsStore& store, int keyMode,
                                       const LanguageLookup& language,
                                       const KeyNameSources& sources) {
    std::array<std::string, 9> names;
    // A keyMode other than 2 reads key mode 1's texts.
    const auto& texts = KeyModeTexts(store, keyMode);
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = GetKeyFunctionName(texts[i], language, sources);
    return names;
}

bool KeepsLeftClick(std::span<const std::string> shownNames, const LanguageLookup& language) {
    const std::string leftClick = language.Text(kLeftClickNameKey);
    // Whole names are compared, so an empty list never keeps a left click.
    return std::ranges::find(shownNames, leftClick) != shownNames.end();
}

Status CheckLeftClickRule(std::span<const std::string> shownNames, int button,
                          std::string_view newName, const LanguageLookup& language) {
    // The range comes from shownNames rather than kButtonsPerKeyMode: with nine names, buttons 0
    // and 10 are refused before any indexing.
    if (button < 1 || static_cast<std::size_t>(button) > shownNames.size())
        return MakeError("", "there is no button " + std::to_string(button));
    // The change is tried on a copy. For example, if only button 1 shows the left-click name and
    // newName is the right-click name, no left click remains and the change is refused.
    std::vector<std::string> after(shownNames.begin(), shownNames.end());
    after[static_cast<std::size_t>(button - 1)] = std::string(newName);
    if (!KeepsLeftClick(after, language))
        return MakeError(std::string(kKeepLeftClickMessage),
                         "the key mode would have no left click left");
    return Ok();
}

// Checks all 18 buttons. A text that does not parse, or a code of another type, is skipped. For
// example, one AIM button in each mode returns 2 with a single stamp.
int SetAimIndexOfKeys(SettingsStore& store, WorkingCopy& copy, std::uint8_t aimIndex) {
    int count = 0;
    for (const int keyMode : {1, 2}) {
        for (int button = 1; button <= kButtonsPerKeyMode; ++button) {
            const auto code =
                ParseKeyFunctionCode(KeyModeTexts(store, keyMode)[std::size_t(button - 1)]);
            if (!code || code->Type() != KeyFunctionType::Aim)
                continue;
            StoreButton(store, copy, keyMode, button, AimKeyFunctionCode(aimIndex));
            ++count;
        }
    }
    // When there is no AIM button nothing was written, so the check byte stays as it was.
    if (count > 0)
        StampSectionCheck(copy, CheckedSection::Profile);
    return count;
}

} // namespace orln7a
