#pragma once

// The system mouse settings on a Linux desktop. Linux has no one place for them, so the six
// values are kept in the editor's own settings file ($XDG_CONFIG_HOME/orln7a-editor/) and
// applied where the desktop offers a way:
//   - under X11, the core pointer's acceleration and threshold (what `xset m` sets): with
//     enhanced precision (an acceleration and a threshold that is not 0) the pointer moves
//     acceleration x sensitivity / 10 times as far beyond the first threshold; without it, no
//     acceleration and no threshold;
//   - on GNOME (where its mouse schema is installed), its pointer speed, acceleration profile and
//     double-click time;
//   - the double-click time and the wheel lines, to the editor itself.
// The three acceleration values keep the order the system's mouse call gives them: first
// threshold, second threshold, acceleration.

#include "image/system_mouse_settings.h"

#include <filesystem>
#include <memory>

namespace orln7a {

class DesktopMouseSettingsBackend : public FileMouseSettingsBackend {
public:
    explicit DesktopMouseSettingsBackend(std::filesystem::path file)
        : FileMouseSettingsBackend(std::move(file)) {}
    void Apply(int sensitivity, int mouseSpeed, int threshold1, int threshold2, int doubleClickMs,
               int wheelLines) override;
};

// $XDG_CONFIG_HOME/orln7a-editor/ (by default ~/.config/orln7a-editor/), created when needed.
std::filesystem::path EditorConfigFolder();

// The backend of this desktop, its file in the editor's settings folder.
std::unique_ptr<SystemMouseBackend> MakeDesktopMouseSettings();

} // namespace orln7a
