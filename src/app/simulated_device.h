#pragma once

// A simulated mouse for the window, its memory kept in a file between runs: the editor's demo
// mode and the scenario runner both start the window against one.

#include "app/tform1.h"
#include "common/result.h"
#include "device/simulated_backend.h"

#include <filesystem>
#include <memory>

namespace orln7a {

struct SimulatedDevice {
    // What the window takes: the simulated HID system and the clock the mouse measures with.
    DeviceSetup setup;
    // Kept by the caller to look at the mouse or to plug and unplug it. The backend belongs to
    // `setup` (then to the window) and lives as long as the window.
    std::shared_ptr<SimulatedMouse> mouse;
    SimulatedHidBackend* backend = nullptr;
    HidInterfaceInfo info;

    void Plug() { backend->Plug({info, mouse}); }
    void Unplug() { backend->Unplug(info.path); }
};

// A mouse plugged in from the start whose memory is `file`: read from it when it exists (it
// must hold 2048 bytes), else default image 1, saved there at once. Every write of the window
// reaches the file.
Result<SimulatedDevice> MakeSimulatedDevice(const std::filesystem::path& file,
                                            std::unique_ptr<Clock> clock);

} // namespace orln7a
