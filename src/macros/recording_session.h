#pragma once

// A recording from start to stop: connects an input capture to the recorder across threads.
//
// The capture reports edges on its own thread. They are queued here, in the order they were
// taken, and the first edge that finds the queue empty calls `wakeUp` once; the owner answers
// by calling TakeUp() on the recorder's thread (the UI thread, through a queued call), which
// runs every waiting edge through the recorder. So lines are built on one thread only, nothing
// runs while no input comes, and keys and clicks keep the order the capture saw them in.
//
// `SuppressLeftButton` is read when an edge is captured, as the mouse hook reads it: a left
// click on the record button itself is not recorded.

#include "macros/input_capture.h"
#include "macros/recorder.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace orln7a {

class RecordingSession {
public:
    using WakeUp = std::function<void()>;

    // `wakeUp` is called on the capture's thread (or inside InputCapture::Feed for the fake).
    RecordingSession(InputCapture& capture, WakeUp wakeUp);
    ~RecordingSession();
    RecordingSession(const RecordingSession&) = delete;
    RecordingSession& operator=(const RecordingSession&) = delete;

    // Starts the capture and the recorder. False, with nothing started, when the capture
    // cannot run.
    bool Start(MacroLines lines, const RecordingOptions& options);

    struct TakeUpResult {
        bool linesChanged = false;
        // The macro's room was used up: the recording has stopped (the capture is off) and the
        // owner runs its stop steps, taking the lines with Stop().
        bool stoppedAutomatically = false;
    };
    // On the recorder's thread: every edge captured so far, through the recorder.
    TakeUpResult TakeUp();

    // Stops the capture, takes up the edges captured before it stopped and hands over the
    // lines. Safe to call when already stopped (the lines are then those of the last
    // recording).
    MacroLines Stop();

    bool Active() const { return recorder_.RecordingActive(); }
    // Set while the pointer is over the record, insert-record, new or delete button.
    void SetSuppressLeftButton(bool suppress) { suppressLeft_.store(suppress); }
    bool SuppressLeftButton() const { return suppressLeft_.load(); }

    const MacroRecorder& Recorder() const { return recorder_; }
    // Edges captured but not yet taken up.
    std::size_t Waiting() const;

private:
    // The capture ends (once); edges it still reports are dropped.
    void StopCapturing();
    void Capture(const InputEdge& edge);

    InputCapture& capture_;
    WakeUp wakeUp_;
    MacroRecorder recorder_;
    MacroLines lastLines_;

    mutable std::mutex mutex_;
    std::deque<InputEdge> queue_; // guarded by mutex_
    bool capturing_ = false;      // guarded by mutex_
    std::atomic<bool> suppressLeft_{false};
};

} // namespace orln7a
