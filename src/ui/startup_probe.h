#pragma once

class QWidget;

namespace orln7a {

// For the start-up benchmark: when the environment has ORLN7A_REPORT_FIRST_PAINT set, prints
// "first-paint" on standard output once the window's first paint has been flushed; with the
// value "exit" the program then quits. Without the variable it does nothing.
void WatchFirstPaint(QWidget& window);

} // namespace orln7a
