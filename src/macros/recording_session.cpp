/*
 * Carries input edges from the capture's thread to the recorder on the owner's thread through a
 * queue guarded by a mutex. Capture appends edges while capturing_ is set and calls wakeUp_ only
 * when the queue was empty. TakeUp swaps the queue out, feeds each edge to the recorder, and shuts
 * everything down when the recorder asks. Stop turns capturing off first and then drains what was
 * already queued.
 */
#include "macros/recording_session.h"

#include <utility>

namespace orln7a {

// The capture is held by reference, so it must outlive the session.
RecordingSession::RecordingSession(InputCapture& capture, WakeUp wakeUp)
    : capture_(capture), wakeUp_(std::move(wakeUp)) {}

RecordingSession::~RecordingSession() {
    // The capture's callback holds this, so capturing is ended here.
    StopCapturing();
}

void RecordingSession::StopCapturing() {
    // The flag is swapped under the lock, but capture_.Stop() runs after the lock is released, so
    // a Capture call waiting for the mutex is not held up. A second call finds capturing_ false
    // and stops nothing.
    bool capturing = false;
    {
        std::lock_guard lock(mutex_);
        capturing = capturing_;
        capturing_ = false;
    }
    if (capturing)
        capture_.Stop();
}

bool RecordingSession::Start(MacroLines lines, const RecordingOptions& options) {
    // Starting while a recording runs first stops it, which leaves its lines in lastLines_.
    if (recorder_.RecordingActive())
        Stop();
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        // The queue is emptied and capturing_ is set before the capture starts, so the first edges
        // it reports are kept and none from before remain.
        capturing_ = true;
    }
    recorder_.Start(std::move(lines), options);
    if (!capture_.Start([this](const InputEdge& edge) { Capture(edge); })) {
        // On failure the recorder is ended again, and lastLines_ holds the lines passed in.
        std::lock_guard lock(mutex_);
        capturing_ = false;
        lastLines_ = recorder_.Stop();
        return false;
    }
    return true;
}

void RecordingSession::Capture(const InputEdge& edge) {
    // The suppress flag is read outside the lock, and it drops left-button edges only.
    if (edge.source == InputEdge::Source::Button && edge.button == CaptureButton::Left &&
        suppressLeft_.load())
        return;
    bool wasEmpty = false;
    {
        std::lock_guard lock(mutex_);
        if (!capturing_)
            return;
        wasEmpty = queue_.empty();
        queue_.push_back(edge);
    }
    // One wake-up per batch: the edges that follow before it is answered join the queue.
    if (wasEmpty && wakeUp_)
        wakeUp_();
}

RecordingSession::TakeUpResult RecordingSession::TakeUp() {
    std::deque<InputEdge> edges;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock lets the capture keep queueing while this batch is processed.
        edges.swap(queue_);
    }
    TakeUpResult result;
    // With no recording active, the swapped-out edges are discarded.
    if (!recorder_.RecordingActive())
        return result;
    for (const InputEdge& edge : edges) {
        const MacroRecorder::Outcome outcome = recorder_.Take(edge);
        result.linesChanged = result.linesChanged || outcome.linesChanged;
        if (outcome.stopRequested) {
            // The edge that did not fit and everything after it are not recorded.
            {
                std::lock_guard lock(mutex_);
                capturing_ = false;
                queue_.clear();
            }
            capture_.Stop();
            lastLines_ = recorder_.Stop();
            result.stoppedAutomatically = true;
            break;
        }
    }
    return result;
}

MacroLines RecordingSession::Stop() {
    StopCapturing();
    if (recorder_.RecordingActive()) {
        // What was captured before the stop still belongs to the macro.
        const TakeUpResult taken = TakeUp();
        // If this batch triggered the automatic stop, TakeUp has already set lastLines_.
        if (!taken.stoppedAutomatically)
            lastLines_ = recorder_.Stop();
    }
    std::lock_guard lock(mutex_);
    // Edges that arrived during the drain are dropped.
    queue_.clear();
    return lastLines_;
}

std::size_t RecordingSession::Waiting() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace orln7a
