#pragma once

// The system's own mouse settings that page 2 edits beside the mouse's: pointer speed, pointer
// precision, double-click time and wheel lines. They are no part of the parameter image; they
// live in the system's settings store, reached through a backend, as decimal strings under two
// keys ("Control Panel\Mouse" and "Control Panel\Desktop"). The page shows each as a level 1..11.

#include "common/result.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace orln7a {

inline constexpr const char* kMouseKey = "Control Panel\\Mouse";
inline constexpr const char* kDesktopKey = "Control Panel\\Desktop";
inline constexpr int kSystemLevels = 11;

using SettingValues = std::map<std::string, std::string>;

// Where the settings are kept and how they take effect.
class SystemMouseBackend {
public:
    virtual ~SystemMouseBackend() = default;
    // The values under `key`, or empty when the key cannot be opened.
    virtual std::optional<SettingValues> ReadKey(const std::string& key) = 0;
    // Replaces the named values under `key`; false when the key cannot be written.
    virtual bool WriteKey(const std::string& key, const SettingValues& values) = 0;
    // The running system takes the values now.
    virtual void Apply(int sensitivity, int mouseSpeed, int threshold1, int threshold2,
                       int doubleClickMs, int wheelLines) = 0;
};

// Until the settings are read they are the system's usual ones: pointer speed 10, precision on
// (acceleration 1, thresholds 6 and 10), 500 ms double-click, three wheel lines.
struct SystemMouseSettings {
    int speedLevel = 6;
    int mouseSpeed = 1, threshold1 = 6, threshold2 = 10;
    // The option as shown: read as "any of the three is not 0", then toggled by the user.
    bool enhancePrecision = true;
    int doubleClickLevel = 7;
    int wheelLevel = 3; // remembered while one screen at a time is on
    bool oneScreen = false;
    friend bool operator==(const SystemMouseSettings&, const SystemMouseSettings&) = default;
};

// Level <-> system value. Levels out of 1..11 are clamped.
int SpeedLevelOf(int sensitivity);
int SensitivityOfLevel(int level);
int DoubleClickLevelOf(int milliseconds);
int DoubleClickTimeOfLevel(int level);
int WheelLevelOf(int lines);

// Reads both keys; a key that cannot be opened leaves its part as it was, a missing or
// unreadable value takes its default.
void ReadSystemMouseSettings(SystemMouseBackend& backend, SystemMouseSettings& settings);
// Writes all six values and applies them.
void WriteSystemMouseSettings(SystemMouseBackend& backend, const SystemMouseSettings& settings);

// Enhance pointer precision: thresholds 6 and 10, or 0 and 0; the acceleration keeps its value.
void SetEnhancePrecision(SystemMouseSettings& settings, bool on);

// The same settings as the GNOME desktop keeps them (org.gnome.desktop.peripherals.mouse):
// pointer speed -1..1 (sensitivity 10 is 0), the acceleration profile ("adaptive" with enhanced
// precision, "flat" without) and the double-click time.
struct GnomeMouseValues {
    double speed = 0;
    std::string accelProfile;
    int doubleClickMs = 400;
    bool operator==(const GnomeMouseValues&) const = default;
};
GnomeMouseValues GnomeMouseValuesOf(int sensitivity, bool precision, int doubleClickMs);

// A backend that keeps the values in a text file ("key|name=value" lines), replaced atomically
// on every write, and applies nothing. It stands in where the system has no such settings, and
// in tests.
class FileMouseSettingsBackend : public SystemMouseBackend {
public:
    explicit FileMouseSettingsBackend(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<SettingValues> ReadKey(const std::string& key) override;
    bool WriteKey(const std::string& key, const SettingValues& values) override;
    void Apply(int, int, int, int, int, int) override { ++applied; }
    int applied = 0;

private:
    std::map<std::string, SettingValues> Load() const;
    std::filesystem::path file_;
};

} // namespace orln7a
