#pragma once

// Recording for the macro page: a recording session whose edges are taken up on the UI thread.
// The capture wakes the session from its own thread; the wake-up is a queued call into this
// object, so lines are built and signals raised on the UI thread only, and nothing runs while
// no input comes.
//
// Use from the page:
//   Btn_StartClick (record)  Start(MacroLines{}, AppendRecordingOptions(...))
//   Btn_StartClick (stop)    Stop() returns the lines to encode and save
//   Btn_InsertStartClick     Start(shown lines, InsertRecordingOptions(...)) / Stop()
//   pointer over Btn_New, Btn_Start, Btn_InsertStart, Btn_Delete: SetSuppressLeftButton
// and follow linesChanged (new rows), stoppedAutomatically (run the stop steps) and
// activeChanged (lock or unlock the page).

#include "macros/input_capture.h"
#include "macros/recording_session.h"

#include <QObject>

#include <memory>

namespace orln7a {

// The language key of the one-time notice that only the editor's window is recorded.
inline constexpr const char* kWindowOnlyRecordingTextKey = "Str450";

class MacroRecording : public QObject {
    Q_OBJECT
public:
    explicit MacroRecording(std::unique_ptr<InputCapture> capture, QObject* parent = nullptr);
    ~MacroRecording() override;

    // Starts recording into `lines`; false when the capture cannot run (nothing started).
    bool Start(MacroLines lines, const RecordingOptions& options);
    // Ends the recording (also after an automatic stop) and hands over the lines.
    MacroLines Stop();
    bool Active() const { return session_.Active(); }

    void SetSuppressLeftButton(bool suppress) { session_.SetSuppressLeftButton(suppress); }

    // The lines so far, the row to select, and the recorder's counters.
    const MacroLines& Lines() const { return session_.Recorder().Lines(); }
    int SelectedRow() const { return session_.Recorder().SelectedRow(); }
    const MacroRecorder& Recorder() const { return session_.Recorder(); }

    bool SeesWholeDesktop() const { return capture_->SeesWholeDesktop(); }
    // True once, at the first recording that sees only the editor's window: the page then
    // shows the text of kWindowOnlyRecordingTextKey.
    bool TakeWindowOnlyNotice();

    // Edges captured so far, now, without waiting for the queued wake-up (tests, and the stop
    // steps that want every line before they encode).
    void TakeUpNow();

signals:
    // New lines are in Lines(); the list shows them and selects SelectedRow().
    void linesChanged();
    // The macro is full: the recording has stopped; the page runs its stop steps as for the
    // stop button (Stop() gives the lines).
    void stoppedAutomatically();
    // A recording started (true) or ended (false), whichever way: the page locks or unlocks
    // its lists, buttons and options.
    void activeChanged(bool active);

private:
    std::unique_ptr<InputCapture> capture_;
    RecordingSession session_;
    bool noticeShown_ = false;
};

} // namespace orln7a
