#include "app/desktop_input_capture.h"

#include "app/focus_input_capture.h"
#include "app/x11_input_capture.h"
#include "device/clock.h"

#include <QGuiApplication>

namespace orln7a {

namespace {

const Clock& RecordingClock() {
    static const SystemClock clock{};
    return clock;
}

} // namespace

std::unique_ptr<InputCapture> MakeDesktopInputCapture(QWidget& window) {
    // Under XWayland an X connection sees only X clients' input: only a real X11 session
    // shows the whole desktop.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && X11InputCapture::Available())
        return std::make_unique<X11InputCapture>(RecordingClock());
    return std::make_unique<FocusInputCapture>(window, RecordingClock());
}

} // namespace orln7a
