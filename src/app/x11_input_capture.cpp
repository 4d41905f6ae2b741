#include "app/x11_input_capture.h"

#include "keys/platform_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace orln7a {

namespace {

// Raw events reach clients of XInput 2.1 and later even while another client grabs the
// device; 2.2 is what every current server speaks.
constexpr int kXiMajor = 2;
constexpr int kXiMinor = 2;

Display* OpenDisplay(const std::string& name) {
    return XOpenDisplay(name.empty() ? nullptr : name.c_str());
}

// The opcode of XInput 2.2 on `display`; 0 without it.
int XInput2Opcode(Display* display) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error))
        return 0;
    int major = kXiMajor;
    int minor = kXiMinor;
    if (XIQueryVersion(display, &major, &minor) != Success)
        return 0;
    if (major < kXiMajor || (major == kXiMajor && minor < kXiMinor))
        return 0;
    return opcode;
}

} // namespace

X11InputCapture::X11InputCapture(const Clock& clock, std::string displayName)
    : clock_(clock), displayName_(std::move(displayName)) {}

X11InputCapture::~X11InputCapture() {
    Stop();
}

bool X11InputCapture::Available(const std::string& displayName) {
    Display* display = OpenDisplay(displayName);
    if (!display)
        return false;
    const bool available = XInput2Opcode(display) != 0;
    XCloseDisplay(display);
    return available;
}

bool X11InputCapture::Start(EdgeSink sink) {
    Stop();
    display_ = OpenDisplay(displayName_);
    if (!display_)
        return false;
    xiOpcode_ = XInput2Opcode(display_);
    stopFd_ = eventfd(0, EFD_CLOEXEC);
    if (xiOpcode_ == 0 || stopFd_ < 0) {
        Stop();
        return false;
    }
    // Raw events of the master devices: each physical edge once, whichever keyboard or mouse
    // (or test tool) made it.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    XSync(display_, False);

    sink_ = std::move(sink);
    // From here on only the reading thread uses the connection, until Stop() joins it.
    thread_ = std::thread([this] { Run(); });
    return true;
}

void X11InputCapture::Stop() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(stopFd_, &one, sizeof one);
        thread_.join();
    }
    if (display_) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
    if (stopFd_ >= 0) {
        close(stopFd_);
        stopFd_ = -1;
    }
    sink_ = nullptr;
}

void X11InputCapture::Run() {
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
        // Events Xlib has read already do not wake poll(): drain them first.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            TakeEvent(&event.xcookie);
        }
        if (poll(fds, 2, -1) < 0)
            continue; // interrupted by a signal
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            return; // the server went away
    }
}

void X11InputCapture::TakeEvent(void* cookiePtr) {
    auto* cookie = static_cast<XGenericEventCookie*>(cookiePtr);
    if (cookie->type != GenericEvent || cookie->extension != xiOpcode_ ||
        !XGetEventData(display_, cookie))
        return;
    const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
    const auto now = clock_.Now();
    switch (cookie->evtype) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
        sink_(InputEdge::Key(VirtualKeyFromX11KeyCode(raw->detail),
                             cookie->evtype == XI_RawKeyPress, now,
                             (raw->flags & XIKeyRepeat) != 0));
        break;
    case XI_RawButtonPress:
    case XI_RawButtonRelease: {
        CaptureButton button{};
        if (CaptureButtonFromX11(raw->detail, button))
            sink_(InputEdge::Button(button, cookie->evtype == XI_RawButtonPress, now));
        break;
    }
    default:
        break;
    }
    XFreeEventData(display_, cookie);
}

} // namespace orln7a
