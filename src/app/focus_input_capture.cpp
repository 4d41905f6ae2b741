/*
 * Turns the editor window's key and mouse-button events into timestamped input edges for a sink
 * while capture runs. Start installs this object as an event filter on the top-level window's
 * native handle, or on the widget when it has none. Stop removes the filter and drops the sink,
 * and the destructor calls Stop. The filter always passes every event on.
 */
#include "app/focus_input_capture.h"

#include "keys/platform_keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace orln7a {

// Maps five Qt buttons. For any other button, `button` is left unchanged and the result is false.
bool CaptureButtonFromQt(Qt::MouseButton qtButton, CaptureButton& button) {
    switch (qtButton) {
    case Qt::LeftButton:
        button = CaptureButton::Left;
        return true;
    case Qt::RightButton:
        button = CaptureButton::Right;
        return true;
    case Qt::MiddleButton:
        button = CaptureButton::Middle;
        return true;
    case Qt::BackButton: // extra button 1
        button = CaptureButton::Backward;
        return true;
    case Qt::ForwardButton: // extra button 2
        button = CaptureButton::Forward;
        return true;
    default:
        return false;
    }
}

FocusInputCapture::FocusInputCapture(QWidget& window, const Clock& clock)
    : window_(&window), clock_(clock) {}

FocusInputCapture::~FocusInputCapture() {
    Stop();
}

// Stopping first means a second Start never leaves two filters installed. Start returns false once
// the window has been destroyed, because the QPointer is then null.
bool FocusInputCapture::Start(EdgeSink sink) {
    Stop();
    if (!window_)
        return false;
    // The top-level window gets each key and click once, before Qt hands it to a widget.
    QWidget* top = window_->window();
    QObject* watched = top->windowHandle();
    if (!watched)
        watched = top;
    sink_ = std::move(sink);
    watched_ = watched;
    watched->installEventFilter(this);
    return true;
}

void FocusInputCapture::Stop() {
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = nullptr;
    sink_ = nullptr;
}

// With no sink, events pass straight through. The keypad modifier and the auto-repeat flag are
// both carried into the key edge, and each edge is stamped with the clock's current time.
bool FocusInputCapture::eventFilter(QObject* watched, QEvent* event) {
    if (!sink_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
        sink_(InputEdge::Key(
            VirtualKeyOfKeyEvent(static_cast<int>(key->nativeScanCode()), key->key(), keypad),
            event->type() == QEvent::KeyPress, clock_.Now(), key->isAutoRepeat()));
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // A double click comes as a press and a separate double-click event; the press is
        // enough.
        CaptureButton button{};
        // Buttons with no macro equivalent produce no edge.
        if (CaptureButtonFromQt(static_cast<QMouseEvent*>(event)->button(), button))
            sink_(
                InputEdge::Button(button, event->type() == QEvent::MouseButtonPress, clock_.Now()));
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orln7a
