/*
 * Loads or creates a simulated mouse image in a file, plugs the mouse into a new simulated HID
 * backend, and moves backend and clock into the setup the window takes, while the caller keeps the
 * mouse and a raw backend pointer.
 */
#include "app/simulated_device.h"

namespace orln7a {

Result<SimulatedDevice> MakeSimulatedDevice(const std::filesystem::path& file,
                                            std::unique_ptr<Clock> clock) {
    SimulatedDevice device;
    std::error_code ec;
    // An error while checking counts as absent, so a default image is saved over the path.
    if (std::filesystem::exists(file, ec)) {
        auto image = SimulatedMouse::LoadImageFile(file);
        if (!image)
            return image.error();
        device.mouse = std::make_shared<SimulatedMouse>(*clock, *image);
    } else {
        device.mouse = std::make_shared<SimulatedMouse>(*clock);
        if (Status saved = device.mouse->Save(file); !saved)
            return saved.error();
    }
    device.mouse->PersistTo(file);
    auto backend = std::make_unique<SimulatedHidBackend>();
    device.backend = backend.get();
    device.info = SimulatedHidBackend::MouseInterfaceInfo("/dev/hidraw-simulated");
    // Plugged before the move; moving the unique_ptr leaves the backend in place, so `backend`
    // stays valid.
    device.Plug();
    device.setup.backend = std::move(backend);
    // The mouse keeps a reference to the clock: the clock lives as long as the backend.
    device.setup.clock = std::move(clock);
    return device;
}

} // namespace orln7a
