// The CPU time a macro recording costs while no input comes, as a share of one core, against
// two baselines measured in the same run: the process doing nothing at all, and a recording
// worker that polls its ten button flags without pausing (how a busy-waiting worker would
// record). Uses the X11 capture when $DISPLAY offers XInput 2 (run it under xvfb-run or on a
// desktop), else the fake capture.
//   orln7a-recorder-bench [SECONDS]

#include "app/x11_input_capture.h"
#include "device/clock.h"
#include "macros/recording_session.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

using namespace orln7a;
using namespace std::chrono;

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Share {
    double cpu = 0;
    double wall = 0;
    double Percent() const { return wall > 0 ? 100.0 * cpu / wall : 0; }
};

template <typename Body> Share Measure(Body body) {
    const double cpu0 = ProcessCpuSeconds();
    const auto wall0 = steady_clock::now();
    body();
    return {ProcessCpuSeconds() - cpu0, duration<double>(steady_clock::now() - wall0).count()};
}

// A recording with no input: the UI side waits for the session's wake-up as the window's event
// loop would, for `length`.
Share IdleRecording(InputCapture& capture, milliseconds length) {
    const int wakeFd = eventfd(0, EFD_CLOEXEC);
    RecordingSession session(capture, [wakeFd] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(wakeFd, &one, sizeof one);
    });
    const Share share = Measure([&] {
        if (!session.Start(
                {}, AppendRecordingOptions(DelayMode::Recorded, 0, DelayMode::Recorded, true))) {
            std::fprintf(stderr, "the capture did not start\n");
            return;
        }
        const auto end = steady_clock::now() + length;
        for (auto now = steady_clock::now(); now < end; now = steady_clock::now()) {
            pollfd fd{wakeFd, POLLIN, 0};
            const auto left = duration_cast<milliseconds>(end - now).count();
            if (poll(&fd, 1, static_cast<int>(left) + 1) > 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto got = read(wakeFd, &count, sizeof count);
                session.TakeUp();
            }
        }
        session.Stop();
    });
    close(wakeFd);
    return share;
}

// A worker that visits ten flags over and over until told to stop.
Share BusyPollingWorker(milliseconds length) {
    return Measure([&] {
        std::array<std::atomic<bool>, 10> flags{};
        std::atomic<bool> stop{false};
        std::atomic<long> passes{0};
        std::thread worker([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                for (auto& flag : flags) {
                    if (flag.load(std::memory_order_relaxed))
                        flag.store(false, std::memory_order_relaxed);
                }
                passes.fetch_add(1, std::memory_order_relaxed);
            }
        });
        std::this_thread::sleep_for(length);
        stop = true;
        worker.join();
    });
}

void Report(const char* name, const Share& s) {
    std::printf("%-34s cpu %7.3f s  wall %6.2f s  share of a core %7.3f %%\n", name, s.cpu, s.wall,
                s.Percent());
}

} // namespace

int main(int argc, char** argv) {
    const milliseconds length(argc > 1 ? std::atoi(argv[1]) * 1000 : 5000);
    SystemClock clock;

    const Share nothing = Measure([&] { std::this_thread::sleep_for(length); });
    Report("baseline: process sleeping", nothing);

    std::unique_ptr<InputCapture> capture;
    const char* name = nullptr;
    if (X11InputCapture::Available()) {
        capture = std::make_unique<X11InputCapture>(clock);
        name = "recording, X11 capture, no input";
    } else {
        capture = std::make_unique<FakeInputCapture>();
        name = "recording, fake capture, no input";
    }
    const Share recording = IdleRecording(*capture, length);
    Report(name, recording);

    const Share busy = BusyPollingWorker(milliseconds(1000));
    Report("baseline: busy-polling worker", busy);

    std::printf("recorder share %.3f %% of a core (target below 1 %%); %.5f of the "
                "busy-polling worker's\n",
                recording.Percent(), busy.Percent() > 0 ? recording.Percent() / busy.Percent() : 0);
    return recording.Percent() < 1.0 ? 0 : 1;
}
