#include "macros/input_capture.h"

#include <utility>

namespace orln7a {

bool CaptureButtonFromX11(int x11Button, CaptureButton& button) {
    switch (x11Button) {
    case 1:
        button = CaptureButton::Left;
        return true;
    case 2:
        button = CaptureButton::Middle;
        return true;
    case 3:
        button = CaptureButton::Right;
        return true;
    case 8:
        button = CaptureButton::Backward;
        return true;
    case 9:
        button = CaptureButton::Forward;
        return true;
    default:
        // 4 to 7 are wheel steps; the recorder takes no wheel turns.
        return false;
    }
}

bool FakeInputCapture::Start(EdgeSink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
    running_ = true;
    ++starts_;
    return true;
}

void FakeInputCapture::Stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
    sink_ = nullptr;
}

bool FakeInputCapture::Running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::size_t FakeInputCapture::StartCount() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

void FakeInputCapture::Feed(const InputEdge& edge) {
    // The sink runs under the lock, so that Stop() returning means no edge is on its way.
    std::lock_guard lock(mutex_);
    if (running_ && sink_)
        sink_(edge);
}

} // namespace orln7a
