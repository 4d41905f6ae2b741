// Start-up of the editor against a bare Qt window of the same size, launched alternately in the
// same run: the medians of the time from launch to the first full paint and of the resident
// memory once the window shows, with their ratios; then the editor's CPU share while it sits
// idle with the simulated mouse plugged in.
//
//   orln7a-startup-bench [--runs N (15)] [--idle SECONDS (60)]
//
// With no DISPLAY the programs draw offscreen; under `xvfb-run -a` they use a real X server.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Started {
    pid_t pid = -1;
    double seconds = 0; // launch to first paint
};

// Launches argv with the first-paint report on, and waits until the report arrives. Kept
// running; the caller stops it.
std::optional<Started> Launch(const std::vector<std::string>& argv) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("ORLN7A_REPORT_FIRST_PAINT", "1", 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    std::string seen;
    char buffer[256];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find("first-paint\n") != std::string::npos) {
            Started s;
            s.pid = pid;
            s.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
            close(out[0]);
            return s;
        }
    }
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// A field of /proc/PID/status in kilobytes ("VmRSS:"), as megabytes.
double StatusMegabytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + field.size(), nullptr) / 1024.0;
    return 0;
}

// User plus system CPU time of the process so far, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int k = 3; fields >> field; ++k) {
        if (k == 14 || k == 15)
            ticks += std::strtod(field.c_str(), nullptr);
        if (k == 15)
            break;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Sample {
    std::vector<double> seconds, megabytes, anonymous;
};

bool Measure(const std::vector<std::string>& argv, Sample* into) {
    const auto started = Launch(argv);
    if (!started) {
        std::fprintf(stderr, "%s did not report its first paint\n", argv[0].c_str());
        return false;
    }
    const double mb = StatusMegabytes(started->pid, "VmRSS:");
    const double anon = StatusMegabytes(started->pid, "RssAnon:");
    Stop(started->pid);
    if (into != nullptr) {
        into->seconds.push_back(started->seconds);
        into->megabytes.push_back(mb);
        into->anonymous.push_back(anon);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    double idleSeconds = 60;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--idle") == 0)
            idleSeconds = std::max(0.0, std::strtod(argv[i + 1], nullptr));
    }
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* platform = std::getenv("QT_QPA_PLATFORM");

    // The editor's settings and the simulated mouse's memory stay in a folder of their own.
    char folder[] = "/tmp/orln7a-startup-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", folder, 1);
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("XDG_RUNTIME_DIR", folder, 1);
    const std::string memory = std::string(folder) + "/simulated-mouse.bin";
    const std::vector<std::string> editor = {ORLN7A_EDITOR, "--simulate", memory};
    const std::vector<std::string> bare = {ORLN7A_BARE_WINDOW};

    // One unmeasured start of each fills the file cache and the simulated mouse's memory.
    if (!Measure(bare, nullptr) || !Measure(editor, nullptr))
        return 1;
    Sample b, e;
    for (int r = 0; r < runs; ++r)
        if (!Measure(bare, &b) || !Measure(editor, &e))
            return 1;

    const double bs = Median(b.seconds), es = Median(e.seconds);
    const double bm = Median(b.megabytes), em = Median(e.megabytes);
    std::printf("start-up, median of %d runs each (%s)\n", runs, platform ? platform : "xcb");
    std::printf("  first paint  bare %.3f s   editor %.3f s   ratio %.2f (target 1.5)\n", bs, es,
                es / bs);
    std::printf("  resident     bare %.1f MB   editor %.1f MB   ratio %.2f (target 1.5)\n", bm, em,
                em / bm);
    // Of that, the memory the process holds alone; the rest is mapped files (libraries, fonts,
    // the program), whose resident share depends on the kernel's page cache.
    std::printf("    anonymous  bare %.1f MB   editor %.1f MB\n", Median(b.anonymous),
                Median(e.anonymous));
    if (platform != nullptr && std::strcmp(platform, "offscreen") == 0)
        std::printf("  (offscreen the bare window hardly draws at all; under xvfb-run -a the\n"
                    "   times compare as a user sees them)\n");

    if (idleSeconds > 0) {
        const auto started = Launch(editor);
        if (!started)
            return 1;
        // The first read of the mouse comes with start-up; idle is what follows it.
        sleep(5);
        const double before = CpuSeconds(started->pid);
        const auto t0 = Clock::now();
        usleep(static_cast<useconds_t>(idleSeconds * 1e6));
        const double cpu = CpuSeconds(started->pid) - before;
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        Stop(started->pid);
        std::printf("  idle CPU     editor %.3f %% of a core over %.0f s (target 0.1 %%)\n",
                    100.0 * cpu / wall, wall);
    }
    std::string rm = std::string("rm -rf '") + folder + "'";
    return std::system(rm.c_str()) == 0 ? 0 : 1;
}
