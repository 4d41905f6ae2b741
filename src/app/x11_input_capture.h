#pragma once

// Input capture on an X11 desktop: the XInput 2 raw key and button events of the root window.
// Raw events report every keyboard and mouse of the server without grabbing them, so keys and
// clicks still reach the window they were meant for. The capture opens its own connection to
// the server and reads it on its own thread while it runs; it costs nothing between events.

#include "device/clock.h"
#include "macros/input_capture.h"

#include <string>
#include <thread>

using Display = struct _XDisplay;

namespace orln7a {

class X11InputCapture : public InputCapture {
public:
    // `displayName` empty: the display of $DISPLAY. Edges are stamped with `clock`, which must
    // outlive the capture.
    explicit X11InputCapture(const Clock& clock, std::string displayName = {});
    ~X11InputCapture() override;
    X11InputCapture(const X11InputCapture&) = delete;
    X11InputCapture& operator=(const X11InputCapture&) = delete;

    // False when the server cannot be reached or has no XInput 2.2.
    bool Start(EdgeSink sink) override;
    void Stop() override;
    bool SeesWholeDesktop() const override { return true; }

    // Whether Start() can work on that display: a short connection that asks for XInput 2.2.
    static bool Available(const std::string& displayName = {});

private:
    void Run();
    void TakeEvent(void* cookie);

    const Clock& clock_;
    std::string displayName_;
    EdgeSink sink_;
    Display* display_ = nullptr;
    int xiOpcode_ = 0;
    int stopFd_ = -1; // an eventfd that ends the reading thread
    std::thread thread_;
};

} // namespace orln7a
