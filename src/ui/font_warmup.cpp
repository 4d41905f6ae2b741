#include "ui/font_warmup.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace orln7a {

namespace {

// Joined when the program ends, so the configuration is never freed under the worker.
struct FontWorker {
    std::once_flag started;
    std::thread thread;
    ~FontWorker() {
        if (thread.joinable())
            thread.join();
    }
};

} // namespace

void LoadFontConfigurationAhead() {
    static FontWorker worker;
    // Fontconfig takes concurrent first users: whichever finishes loading second drops its copy.
    std::call_once(worker.started, [] { worker.thread = std::thread([] { FcInit(); }); });
}

} // namespace orln7a
