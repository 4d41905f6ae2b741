#pragma once

// The input capture of the desktop the editor runs on, for the macro recorder: XInput 2 raw
// events when the editor runs on X11 and the server has them; otherwise only the editor
// window's own keys and clicks (SeesWholeDesktop() false), which the macro page tells the user
// once.

#include "macros/input_capture.h"

#include <memory>

class QWidget;

namespace orln7a {

// Edges are stamped with the system clock.
std::unique_ptr<InputCapture> MakeDesktopInputCapture(QWidget& window);

} // namespace orln7a
