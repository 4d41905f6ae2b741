/*
 * Puts run-time overrides into the built-in settings texts as plain "KEY=VALUE" lines and hands
 * the result to the usual parser. OEM overrides are passed in per call. Layout overrides sit in
 * one process-wide list that LayoutTableText reads on each call, so SetLayoutOverrides affects
 * only the tables built after it.
 */
#include "app/settings_overrides.h"

#include "oem/resource_catalogue.h"

#include <algorithm>

namespace orln7a {

namespace {

// A missing resource gives an empty view, which callers treat as an absent text.
std::string_view ResourceText(std::string_view name) {
    const auto bytes = OpenDataResource(name);
    if (!bytes)
        return {};
    return {reinterpret_cast<const char*>(bytes->data()), bytes->size()};
}

// Whether a line of a settings text opens the section `name` (as SettingsText reads it).
bool OpensSection(std::string_view raw, std::string_view name) {
    // For example "  [ ORG ]" trims to "[ ORG ]", its inner "ORG" trims and matches "org".
    const std::string_view line = TrimSettingsText(raw);
    return line.size() >= 2 && line.front() == '[' && line.back() == ']' &&
           EqualsIgnoringAsciiCase(TrimSettingsText(line.substr(1, line.size() - 2)), name);
}

std::vector<SettingOverride>& LayoutOverrideList() {
    static std::vector<SettingOverride> overrides;
    return overrides;
}

} // namespace

std::string WithOverrides(std::string_view text, std::string_view section,
                          std::span<const SettingOverride> overrides) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Lines end as the reader ends them: CR LF, a lone CR or a lone LF.
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        std::size_t next = end;
        if (next < text.size())
            next += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        if (OpensSection(text.substr(at, end - at), section)) {
            std::string out(text.substr(0, next));
            // A header on the last line has no line break of its own, so one is added to keep the
            // first override off the header line.
            if (next == end)
                out += '\n';
            // The first entry of a key wins: the last override goes first.
            for (auto o = overrides.rbegin(); o != overrides.rend(); ++o)
                out += o->key + '=' + o->value + '\n';
            out += text.substr(next);
            return out;
        }
        at = next;
    }
    return std::string(text);
}

Result<LoadedOemSettings> LoadOemSettingsWith(std::span<const SettingOverride> overrides) {
    const std::string_view text = ResourceText("ORG");
    if (text.empty())
        return MakeError("", "the built-in OEM settings \"ORG\" are missing");
    return LoadOemSettings(SettingsText::Parse(WithOverrides(text, "org", overrides)));
}

void SetLayoutOverrides(std::vector<SettingOverride> overrides) {
    LayoutOverrideList() = std::move(overrides);
}

const std::vector<SettingOverride>& LayoutOverrides() {
    return LayoutOverrideList();
}

std::string LayoutTableText(int displaySet) {
    const std::string n = std::to_string(displaySet);
    // Display set 2 reads resource "ORG2", section "org2". A missing resource gives empty text,
    // which comes back empty.
    return WithOverrides(ResourceText("ORG" + n), "org" + n, LayoutOverrideList());
}

} // namespace orln7a
