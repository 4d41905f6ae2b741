/*
 * MacroRecording wraps a RecordingSession over an InputCapture it owns and turns the session's
 * progress into Qt signals on this object's thread. The session's callback only queues TakeUpNow.
 * TakeUpNow takes up the captured input, emits linesChanged when lines were added, and emits
 * activeChanged(false) then stoppedAutomatically when the session ended by itself. Start and Stop
 * compare the session's state before and after, so activeChanged is emitted only when that state
 * flips. The destructor stops the session.
 */
#include "macros/macro_recording.h"

#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace orln7a {

MacroRecording::MacroRecording(std::unique_ptr<InputCapture> capture, QObject* parent)
    : QObject(parent), capture_(std::move(capture)), session_(*capture_, [this] {
          // On the capture's thread: a queued call, dropped if this object is gone by then.
          QMetaObject::invokeMethod(this, &MacroRecording::TakeUpNow, Qt::QueuedConnection);
      }) {}

MacroRecording::~MacroRecording() {
    session_.Stop();
}

bool MacroRecording::Start(MacroLines lines, const RecordingOptions& options) {
    const bool wasActive = session_.Active();
    if (!session_.Start(std::move(lines), options)) {
        if (wasActive)
            emit activeChanged(false);
        return false;
    }
    if (!wasActive)
        emit activeChanged(true);
    return true;
}

MacroLines MacroRecording::Stop() {
    const bool wasActive = session_.Active();
    MacroLines lines = session_.Stop();
    if (wasActive)
        emit activeChanged(false);
    return lines;
}

// The notice is reported at most once per object, and never while the capture sees the whole
// desktop.
bool MacroRecording::TakeWindowOnlyNotice() {
    if (noticeShown_ || capture_->SeesWholeDesktop())
        return false;
    noticeShown_ = true;
    return true;
}

void MacroRecording::TakeUpNow() {
    if (!session_.Active())
        return;
    const RecordingSession::TakeUpResult result = session_.TakeUp();
    if (result.linesChanged)
        emit linesChanged();
    if (result.stoppedAutomatically) {
        emit activeChanged(false);
        emit stoppedAutomatically();
    }
}

} // namespace orln7a
