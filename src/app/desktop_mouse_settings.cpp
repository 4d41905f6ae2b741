/*
 * Applies the system mouse values on a Linux desktop. DesktopMouseSettingsBackend::Apply first
 * passes all six values to FileMouseSettingsBackend::Apply. It then sets the double-click time and
 * wheel lines on the running Qt application, and the core pointer's acceleration and threshold
 * when the platform is xcb. Finally it sets GNOME's mouse keys through gsettings when the tool and
 * schema are present. EditorConfigFolder picks the folder that holds the settings file.
 */
#include "app/desktop_mouse_settings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace orln7a {

namespace {

constexpr const char* kSettingsFile = "MouseSettings.txt";

// Null when the platform is not xcb or no application exists, which makes Apply skip the X step.
Display* X11Display() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}

// GNOME keeps its own mouse settings; where its schema is installed they are set too.
void ApplyToGnome(const GnomeMouseValues& v) {
    // Looked up once per run; an empty path means the tool was not found and nothing is set.
    static const QString gsettings = QStandardPaths::findExecutable("gsettings");
    if (gsettings.isEmpty())
        return;
    const QString schema = "org.gnome.desktop.peripherals.mouse";
    auto run = [](const QStringList& args) {
        QProcess p;
        p.start(gsettings, args);
        // A run counts as a success only if it finishes within 2000 ms with a normal exit and exit
        // code 0.
        return p.waitForFinished(2000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    };
    // Whether the schema is there does not change while the editor runs.
    static const bool schemaThere = run({"writable", schema, "speed"});
    if (!schemaThere)
        return;
    // Each result is ignored, so one failed key does not stop the others.
    run({"set", schema, "speed", QString::number(v.speed, 'f', 2)});
    run({"set", schema, "accel-profile", QString::fromStdString(v.accelProfile)});
    run({"set", schema, "double-click", QString::number(v.doubleClickMs)});
}

} // namespace

void DesktopMouseSettingsBackend::Apply(int sensitivity, int mouseSpeed, int threshold1,
                                        int threshold2, int doubleClickMs, int wheelLines) {
    FileMouseSettingsBackend::Apply(sensitivity, mouseSpeed, threshold1, threshold2, doubleClickMs,
                                    wheelLines);
    if (qApp != nullptr) {
        // Values are clamped before they reach Qt, so 50 ms becomes 100 and 0 lines becomes 1.
        QApplication::setDoubleClickInterval(std::clamp(doubleClickMs, 100, 5000));
        QApplication::setWheelScrollLines(std::clamp(wheelLines, 1, 100));
    }
    if (Display* display = X11Display()) {
        // Switching enhanced precision off clears the thresholds and keeps the acceleration.
        const bool precision = mouseSpeed != 0 && (threshold1 != 0 || threshold2 != 0);
        // Sensitivity is clamped to 1..20 and the ratio is over 10: sensitivity 10 at speed 2
        // gives 20/10, double movement beyond the threshold. Only threshold1 is passed, with a
        // negative value raised to 0.
        const int numerator = precision ? std::clamp(sensitivity, 1, 20) * mouseSpeed : 1;
        const int denominator = precision ? 10 : 1;
        const int threshold = precision ? std::max(threshold1, 0) : 0;
        // The two True arguments make X take both the acceleration and the threshold; XFlush sends
        // the request now rather than with a later X call.
        XChangePointerControl(display, True, True, numerator, denominator, threshold);
        XFlush(display);
    }
    ApplyToGnome(GnomeMouseValuesOf(
        sensitivity, mouseSpeed != 0 && (threshold1 != 0 || threshold2 != 0), doubleClickMs));
}

std::filesystem::path EditorConfigFolder() {
    std::filesystem::path base;
    // Empty variables count as unset; with neither set, the temporary directory is used.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config)
        base = config;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / "orln7a-editor";
    // Creation errors are ignored and the path is still returned, so a failure shows only when the
    // file is used.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::unique_ptr<SystemMouseBackend> MakeDesktopMouseSettings() {
    return std::make_unique<DesktopMouseSettingsBackend>(EditorConfigFolder() / kSettingsFile);
}

} // namespace orln7a
