#pragma once

// Where the macro recorder gets the user's keys and clicks from. A capture reports every key
// and mouse-button edge it sees, each stamped with the device clock, from whatever thread it
// runs on; it passes the input on unchanged, so that recorded keys and clicks still reach the
// application they were meant for. Captures are started when a recording starts and stopped
// when it ends.

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>

namespace orln7a {

// The five buttons a macro can press. X11 numbers them 1 (left), 2 (middle), 3 (right),
// 8 (back, Windows extra button 1) and 9 (forward, extra button 2).
enum class CaptureButton { Left, Right, Middle, Forward, Backward };

struct InputEdge {
    enum class Source { Key, Button };
    Source source = Source::Key;
    // Key edges: the Windows virtual key as the platform key table gives it (left and right
    // modifiers apart; 0 for a key the table does not know).
    int virtualKey = 0;
    // Key edges: a further press the platform generates while the key is held.
    bool autoRepeat = false;
    // Button edges.
    CaptureButton button = CaptureButton::Left;
    bool down = true;
    // When the edge was taken, on the clock the recorder measures delays with.
    std::chrono::milliseconds time{0};

    static InputEdge Key(int virtualKey, bool down, std::chrono::milliseconds time,
                         bool autoRepeat = false) {
        InputEdge e;
        e.source = Source::Key;
        e.virtualKey = virtualKey;
        e.down = down;
        e.autoRepeat = autoRepeat;
        e.time = time;
        return e;
    }
    static InputEdge Button(CaptureButton button, bool down, std::chrono::milliseconds time) {
        InputEdge e;
        e.source = Source::Button;
        e.button = button;
        e.down = down;
        e.time = time;
        return e;
    }
    bool operator==(const InputEdge&) const = default;
};

// The X11 mouse button number to a macro button; nothing for wheel steps and other buttons.
bool CaptureButtonFromX11(int x11Button, CaptureButton& button);

class InputCapture {
public:
    // Called for every edge, on the capture's own thread or the UI thread. It must not block
    // for long and must not call back into the capture.
    using EdgeSink = std::function<void(const InputEdge&)>;

    virtual ~InputCapture() = default;
    // Begins reporting edges to `sink`; false when this capture cannot run here (no X server,
    // no input extension). A started capture is stopped before it is started again.
    virtual bool Start(EdgeSink sink) = 0;
    // Stops reporting; once it returns, `sink` is not called any more.
    virtual void Stop() = 0;
    // True when keys and clicks meant for other applications are seen too; false when only
    // the editor's own window is watched.
    virtual bool SeesWholeDesktop() const = 0;
};

// A capture for tests: edges are fed by hand, with the times the test chooses, and reach the
// sink on the calling thread.
class FakeInputCapture : public InputCapture {
public:
    explicit FakeInputCapture(bool wholeDesktop = true) : wholeDesktop_(wholeDesktop) {}
    bool Start(EdgeSink sink) override;
    void Stop() override;
    bool SeesWholeDesktop() const override { return wholeDesktop_; }

    bool Running() const;
    std::size_t StartCount() const;
    // Reports `edge` when started; dropped otherwise, as a stopped capture sees nothing.
    void Feed(const InputEdge& edge);

private:
    mutable std::mutex mutex_;
    EdgeSink sink_;
    bool running_ = false;
    std::size_t starts_ = 0;
    bool wholeDesktop_;
};

} // namespace orln7a
