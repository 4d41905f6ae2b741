#pragma once

// Input capture where the desktop offers no way to watch other applications (Wayland, or an X
// server without XInput 2): the keys and clicks of the editor's own window, taken from Qt's
// events while the window has the focus. Events are only watched, never taken: the window
// handles them as usual.

#include "device/clock.h"
#include "macros/input_capture.h"

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace orln7a {

class FocusInputCapture : public QObject, public InputCapture {
    Q_OBJECT
public:
    // `clock` must outlive the capture.
    FocusInputCapture(QWidget& window, const Clock& clock);
    ~FocusInputCapture() override;

    bool Start(EdgeSink sink) override;
    void Stop() override;
    bool SeesWholeDesktop() const override { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QObject> watched_;
    const Clock& clock_;
    EdgeSink sink_;
};

// The macro button of a Qt mouse button; false for the others.
bool CaptureButtonFromQt(Qt::MouseButton qtButton, CaptureButton& button);

} // namespace orln7a
