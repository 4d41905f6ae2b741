#pragma once

// Settings given on top of the built-in texts: OEM settings and layout keys changed for one run
// (the scenario runner tries a brand's variants without rebuilding). An override is a line of
// the text itself, put first into its section, so the program's one reader reads it and
// every rule of that reader still holds.

#include "common/result.h"
#include "oem/oem_settings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orln7a {

struct SettingOverride {
    std::string key;
    std::string value;
};

// `text` with a "KEY=VALUE" line per override at the top of its first section called
// `section`; a later override of a key beats an earlier one. Without that section the text
// stays as it is.
std::string WithOverrides(std::string_view text, std::string_view section,
                          std::span<const SettingOverride> overrides);

// The built-in OEM settings ("[org]" of "ORG") with the overrides, through LoadOemSettings.
Result<LoadedOemSettings> LoadOemSettingsWith(std::span<const SettingOverride> overrides);

// Layout keys that every display set takes whenever it is applied; none normally.
void SetLayoutOverrides(std::vector<SettingOverride> overrides);
const std::vector<SettingOverride>& LayoutOverrides();
// The built-in layout table of display set 1..3 ("[orgN]" of "ORGN") with those overrides;
// empty when the table is not built in.
std::string LayoutTableText(int displaySet);

} // namespace orln7a
