// Two small X clients for the recording test under a real X server.
//
//   x11_capture_probe record   records with the X11 capture until a line "stop" (or the end)
//                              on stdin, then prints the macro's event lines; "ready" once the
//                              capture runs.
//   x11_capture_probe window   maps a window named "orln7a probe target" and prints every key
//                              and button press it receives ("key KEYCODE", "button N").

#include "app/x11_input_capture.h"
#include "device/clock.h"
#include "macros/recording_session.h"

// Xlib defines None as a macro.
namespace {
constexpr orln7a::DelayMode kNoDelay = orln7a::DelayMode::None;
} // namespace

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

using namespace orln7a;

int Record() {
    SystemClock clock;
    X11InputCapture capture(clock);
    const int wakeFd = eventfd(0, EFD_CLOEXEC);
    RecordingSession session(capture, [wakeFd] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(wakeFd, &one, sizeof one);
    });
    // No delays, so that the lines do not depend on how fast the tool types.
    if (!session.Start({}, AppendRecordingOptions(kNoDelay, 0, DelayMode::Recorded, true))) {
        std::cerr << "the X11 capture did not start\n";
        return 1;
    }
    std::cout << "ready" << std::endl;

    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    std::string input;
    for (bool running = true; running;) {
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto got = read(wakeFd, &count, sizeof count);
            if (session.TakeUp().stoppedAutomatically)
                running = false;
        }
        if (fds[0].revents != 0) {
            char buffer[64];
            const auto got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
                running = false;
            else
                input.append(buffer, static_cast<std::size_t>(got));
            if (input.find("stop") != std::string::npos)
                running = false;
        }
    }
    const MacroLines lines = session.Stop();
    for (const auto& line : lines.events)
        std::cout << line << '\n';
    std::cout << "end" << std::endl;
    close(wakeFd);
    return 0;
}

int TargetWindow() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "no X display\n";
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 400, 300, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "orln7a probe target");
    XSelectInput(display, window,
                 KeyPressMask | ButtonPressMask | StructureNotifyMask | ExposureMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify:
            std::cout << "mapped" << std::endl;
            break;
        case KeyPress:
            std::cout << "key " << event.xkey.keycode << std::endl;
            break;
        case ButtonPress:
            std::cout << "button " << event.xbutton.button << std::endl;
            break;
        default:
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "record") == 0)
        return Record();
    if (argc == 2 && std::strcmp(argv[1], "window") == 0)
        return TargetWindow();
    std::cerr << "usage: x11_capture_probe record|window\n";
    return 2;
}
