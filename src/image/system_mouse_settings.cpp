/*
 * Converts the system's pointer speed, double-click time and wheel lines to and from the 1..11
 * levels the page shows, and moves them through a SystemMouseBackend. ReadSystemMouseSettings
 * parses the decimal strings under the mouse and desktop keys into a SystemMouseSettings.
 * WriteSystemMouseSettings turns the levels back into system values, writes both keys, then passes
 * the same numbers to Apply. FileMouseSettingsBackend rereads its whole file on each ReadKey and
 * WriteKey, so it caches nothing between calls.
 */
#include "image/system_mouse_settings.h"

#include "common/files.h"
#include "image/holder_text.h"

#include <algorithm>
#include <array>

namespace orln7a {

namespace {

// Index level-1 of each table is the value written for that level, so level 7 gives sensitivity 12
// and 480 ms. The double-click times fall steadily from slot to slot, which DoubleClickLevelOf
// relies on.
constexpr std::array<int, kSystemLevels> kSensitivity = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
constexpr std::array<int, kSystemLevels> kDoubleClick = {900, 830, 760, 690, 620, 550,
                                                         480, 410, 340, 270, 200};
constexpr std::size_t kMaxFile = 64 * 1024;

// Clamps before subtracting, so level 0 or below reads slot 0 and 12 or above reads slot 10; the
// tables are never indexed out of range.
std::size_t Slot(int level) {
    return static_cast<std::size_t>(std::clamp(level, 1, kSystemLevels) - 1);
}

// An absent name and a text that ParseHolderNumber rejects both give `fallback`.
int Number(const SettingValues& values, const char* name, int fallback) {
    const auto it = values.find(name);
    if (it == values.end())
        return fallback;
    return ParseHolderNumber(it->second).value_or(fallback);
}

} // namespace

// Values below 0 or above 20 give level 6. So do 10 and 11, which is also the level the formula
// below yields for them. Both 0 and 1 give level 1.
int SpeedLevelOf(int sensitivity) {
    if (sensitivity == 10 || sensitivity == 11 || sensitivity < 0 || sensitivity > 20)
        return 6;
    if (sensitivity <= 1)
        return 1;
    // 2, 3 -> 2 .. 8, 9 -> 5; 12, 13 -> 7 .. 18, 19 -> 10; 20 -> 11.
    return sensitivity / 2 + 1;
}

int SensitivityOfLevel(int level) {
    return kSensitivity[Slot(level)];
}

// Scans from the slowest time and takes the first slot the value reaches. 500 ms passes 900..550,
// meets 480 at slot 6 and gives level 7. Anything under 270, including zero and negatives, gives
// level 11.
int DoubleClickLevelOf(int milliseconds) {
    for (std::size_t i = 0; i + 1 < kDoubleClick.size(); ++i)
        if (milliseconds >= kDoubleClick[i])
            return static_cast<int>(i) + 1;
    return kSystemLevels;
}

int DoubleClickTimeOfLevel(int level) {
    return kDoubleClick[Slot(level)];
}

// Zero lines gives level 3, and any other value outside 1..11 gives 11. The caller handles -1 (one
// screen) before calling this.
int WheelLevelOf(int lines) {
    if (lines == 0)
        return 3;
    return lines >= 1 && lines <= kSystemLevels ? lines : kSystemLevels;
}

void ReadSystemMouseSettings(SystemMouseBackend& backend, SystemMouseSettings& settings) {
    // A key that cannot be opened leaves the fields it would set untouched. A missing sensitivity
    // reads as 20, which is level 11.
    if (const auto mouse = backend.ReadKey(kMouseKey)) {
        settings.speedLevel = SpeedLevelOf(Number(*mouse, "MouseSensitivity", 20));
        settings.mouseSpeed = Number(*mouse, "MouseSpeed", 0);
        settings.threshold1 = Number(*mouse, "MouseThreshold1", 0);
        settings.threshold2 = Number(*mouse, "MouseThreshold2", 0);
        // Precision is derived rather than stored: it shows as on when any of the three values is
        // non-zero.
        settings.enhancePrecision =
            settings.mouseSpeed != 0 || settings.threshold1 != 0 || settings.threshold2 != 0;
        settings.doubleClickLevel = DoubleClickLevelOf(Number(*mouse, "DoubleClickSpeed", 480));
    }
    if (const auto desktop = backend.ReadKey(kDesktopKey)) {
        // Without the value, both wheel fields keep their prior state. With -1 the wheel level is
        // kept, so it returns when one screen is turned off.
        if (desktop->contains("WheelScrollLines")) {
            const int lines = Number(*desktop, "WheelScrollLines", 3);
            settings.oneScreen = lines == -1;
            if (!settings.oneScreen)
                settings.wheelLevel = WheelLevelOf(lines);
        }
    }
}

void WriteSystemMouseSettings(SystemMouseBackend& backend, const SystemMouseSettings& s) {
    const int sensitivity = SensitivityOfLevel(s.speedLevel);
    const int doubleClick = DoubleClickTimeOfLevel(s.doubleClickLevel);
    // With one screen on, the stored wheel level is ignored and -1 is written.
    const int lines = s.oneScreen ? -1 : std::clamp(s.wheelLevel, 1, kSystemLevels);
    backend.WriteKey(kMouseKey, {{"MouseSensitivity", std::to_string(sensitivity)},
                                 {"MouseSpeed", std::to_string(s.mouseSpeed)},
                                 {"MouseThreshold1", std::to_string(s.threshold1)},
                                 {"MouseThreshold2", std::to_string(s.threshold2)},
                                 {"DoubleClickSpeed", std::to_string(doubleClick)}});
    backend.WriteKey(kDesktopKey, {{"WheelScrollLines", std::to_string(lines)}});
    backend.Apply(sensitivity, s.mouseSpeed, s.threshold1, s.threshold2, doubleClick, lines);
}

void SetEnhancePrecision(SystemMouseSettings& settings, bool on) {
    settings.enhancePrecision = on;
    // Only the thresholds change. If mouseSpeed is non-zero, a later read still derives precision
    // as on.
    settings.threshold1 = on ? 6 : 0;
    settings.threshold2 = on ? 10 : 0;
}

std::map<std::string, SettingValues> FileMouseSettingsBackend::Load() const {
    std::map<std::string, SettingValues> keys;
    // A file that cannot be read yields no keys, which ReadKey reports as an absent key.
    const auto bytes = ReadWholeFile(file_, kMaxFile);
    if (!bytes)
        return keys;
    std::string text(bytes->begin(), bytes->end());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // The key ends at the first '|' and the name at the first '='. Lines lacking either, or
        // with '=' first, are skipped. The value keeps everything after '=', so "A|b=c=d" stores
        // "c=d" as name b under key A. A repeated key and name keeps the later line.
        const std::size_t bar = line.find('|'), eq = line.find('=');
        if (bar == std::string::npos || eq == std::string::npos || eq < bar)
            continue;
        keys[line.substr(0, bar)][line.substr(bar + 1, eq - bar - 1)] = line.substr(eq + 1);
    }
    return keys;
}

std::optional<SettingValues> FileMouseSettingsBackend::ReadKey(const std::string& key) {
    auto keys = Load();
    const auto it = keys.find(key);
    if (it == keys.end())
        return std::nullopt;
    return it->second;
}

// Merges: names not in `values` stay under `key`, and every other key is rewritten unchanged, all
// in sorted map order.
bool FileMouseSettingsBackend::WriteKey(const std::string& key, const SettingValues& values) {
    auto keys = Load();
    for (const auto& [name, value] : values)
        keys[key][name] = value;
    std::string text;
    for (const auto& [k, named] : keys)
        for (const auto& [name, value] : named)
            text += k + "|" + name + "=" + value + "\n";
    return WriteFileAtomically(
               file_, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
        .ok();
}

GnomeMouseValues GnomeMouseValuesOf(int sensitivity, bool precision, int doubleClickMs) {
    GnomeMouseValues v;
    // Sensitivity is clamped to 1..20 first, so speed runs from -0.9 at 1, through 0 at 10, to 1.0
    // at 20.
    v.speed = std::clamp((std::clamp(sensitivity, 1, 20) - 10) / 10.0, -1.0, 1.0);
    v.accelProfile = precision ? "adaptive" : "flat";
    v.doubleClickMs = std::clamp(doubleClickMs, 100, 5000);
    return v;
}

} // namespace orln7a
