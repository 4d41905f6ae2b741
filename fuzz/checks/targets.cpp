/*
 * Registers every fuzz target by name, each paired with a check that takes one input. FuzzTargets
 * lists them, and FindFuzzTarget looks one up by exact name, giving null for an unknown name. Most
 * checks only run parsers over the bytes and return true, leaving failures to crashes, the
 * sanitizers and the aborts inside the macro checks. ImageCheck and HostileMouseCheck report
 * broken properties through their result.
 */
#include "checks/targets.h"

#include "checks/fire_checks.h"
#include "checks/hostile_mouse.h"
#include "checks/image_checks.h"
#include "checks/macro_checks.h"
#include "device/report_descriptor.h"
#include "fire/gun_key_list.h"
#include "oem/language_table.h"
#include "oem/oem_settings.h"
#include "oem/settings_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace orln7a {

namespace {

bool SettingsTextCheck(ByteView data) {
    const auto text = SettingsText::Parse(data);
    (void)LoadOemSettings(text);
    for (const auto& section : text.sections())
        (void)section.Number("Web_X");
    (void)PlanSpecialKeyList(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    return true;
}

bool LanguageTableCheck(ByteView data) {
    const auto table = LanguageTable::Parse(1, data);
    (void)table.Text("Str100");
    return true;
}

bool DescriptorAndGunKeysCheck(ByteView data) {
    (void)ParseReportDescriptor(data);
    (void)ParseGunKeyList(data);
    return true;
}

bool ImageCheck(ByteView data) {
    // The && stops at the first exercise that fails, so the later ones are skipped for that input.
    return ExerciseParameterImage(data) && ExerciseDriverImage(data) &&
           ExerciseProfileAndTexts(data);
}

bool MacrosCheck(ByteView data) {
    FuzzDecodeMacroContent(data);
    FuzzDecodeDriverRecord(data);
    FuzzReadMacroFile(data);
    return true;
}

bool HostileMouseCheck(ByteView data) {
    const std::string broken = HostileMouseFinding(data);
    // A non-empty finding names the broken property; it is printed so that the abort that follows
    // has an explanation.
    if (!broken.empty())
        std::fprintf(stderr, "hostile mouse: %s\n", broken.c_str());
    return broken.empty();
}

constexpr std::array kTargets{
    FuzzTarget{"settings-text", SettingsTextCheck},
    FuzzTarget{"language-table", LanguageTableCheck},
    FuzzTarget{"image", ImageCheck},
    FuzzTarget{"macros", MacrosCheck},
    FuzzTarget{"fire", FuzzFireRecord},
    FuzzTarget{"descriptor-and-gun-keys", DescriptorAndGunKeysCheck},
    FuzzTarget{"hostile-mouse", HostileMouseCheck},
};

} // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    const auto it = std::find_if(kTargets.begin(), kTargets.end(),
                                 [&](const FuzzTarget& t) { return t.name == name; });
    // Returns a pointer into the static table, which stays valid for the whole run.
    return it == kTargets.end() ? nullptr : &*it;
}

} // namespace orln7a
