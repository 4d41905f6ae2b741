#pragma once

// The window's side of the device link: the polling timers drive the hot-plug decision, found
// mice are identified and read, and every flow's busy frame shows the overlay and the loading
// window. It is the window's one flow runner: operations with the mouse never overlap, and
// every failure reaches the user through the dialog seam, in the current language.

#include "device/discovery.h"
#include "device/hid_backend.h"
#include "device/transport.h"
#include "sync/device_flows.h"
#include "sync/flow_runner.h"

#include <QObject>
#include <functional>
#include <memory>

namespace orln7a {

class TForm1;

class DeviceController : public QObject, public PollTarget, public FlowHooks, public FlowRunner {
public:
    DeviceController(TForm1& form, EditorState& state, std::unique_ptr<HidBackend> backend,
                     std::unique_ptr<Clock> clock,
                     std::unique_ptr<DriverInterfaces> driverInterfaces = nullptr);
    ~DeviceController() override;

    // `DevTimerTimer`: the handler of both polling timers.
    void DevTimerTimer();
    Clock& clock() { return *clock_; }

    // FlowRunner
    FlowOutcome RunFlow(const std::function<Status()>& operation) override;
    bool FlowRunning() const override;
    DeviceFlows& flows() override { return *flows_; }
    bool deviceOpen() const override { return transport_->IsOpen(); }
    void HoldPolling(bool hold) override { pollingHeld_ = hold; }

    // Tells the user why an operation failed: the language table's text for the error's key,
    // else its English detail. A quiet error says nothing.
    void ReportFailure(const Error& error);

    // PollTarget
    int CountHidInterfaces() override;
    bool DeviceOpen() const override { return transport_->IsOpen(); }
    bool FindDevice(CandidatePair ids, std::uint16_t version) override;
    void CloseDevice() override { transport_->Detach(); }
    void DeviceLost() override;
    void ReadDevInfo() override;

    // FlowHooks
    void BeginBusy() override;
    void EndBusy() override;
    void EditorsChanged() override;

private:
    // Runs an operation with polling paused; the caller has checked that none runs.
    Status Run(const std::function<Status()>& operation);

    TForm1& form_;
    EditorState& state_;
    // The clock outlives the backend: a simulated mouse in it keeps a reference to the clock.
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<HidBackend> backend_;
    std::unique_ptr<DriverInterfaces> driverInterfaces_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<DeviceFlows> flows_;
    std::unique_ptr<DevicePoller> poller_;
    int busyDepth_ = 0;
    bool running_ = false;
    bool pollingHeld_ = false;
    // The permission message is shown once per plug-in, not on every tick.
    bool permissionToldSincePlug_ = false;
};

} // namespace orln7a
