/*
 * Prints a marker on standard output once the window has first painted, for timing start-up. When
 * the environment variable is set, a filter owned by the window watches its events. On the first
 * Paint event it queues a zero-delay timer that prints and flushes "first-paint", and quits only
 * for the value "exit". The filter always returns false, so painting goes on as usual.
 */
#include "ui/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orln7a {

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, bool quit) : QObject(&window), quit_(quit) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // seen_ lets only the first Paint event through, so the marker is printed once.
        if (event->type() != QEvent::Paint || seen_)
            return false;
        seen_ = true;
        // The paint and its flush finish before the event loop runs this.
        QTimer::singleShot(0, this, [this] {
            std::fputs("first-paint\n", stdout);
            std::fflush(stdout);
            if (quit_)
                QCoreApplication::quit();
        });
        return false;
    }

private:
    bool quit_;
    bool seen_ = false;
};

} // namespace

void WatchFirstPaint(QWidget& window) {
    const char* mode = std::getenv("ORLN7A_REPORT_FIRST_PAINT");
    if (mode == nullptr || *mode == '\0')
        return;
    // Any non-empty value other than "exit" prints the marker but leaves the program running.
    window.installEventFilter(new FirstPaintWatcher(window, std::strcmp(mode, "exit") == 0));
}

} // namespace orln7a
