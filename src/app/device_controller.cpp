/*
 * Connects the editor window to the mouse. DeviceController owns the clock, HID backend,
 * transport, device flows and poller, and polls from the window's two timers, which both call
 * DevTimerTimer. The first timer stops after the poller's first decision, and devTimer carries on.
 * Every operation goes through Run, which flags it as running and pauses devTimer meanwhile.
 * BeginBusy and EndBusy nest by a depth counter, so only the outer pair shows or hides the overlay
 * and restarts polling. Failures reach the user as a message dialog through ReportFailure.
 */
#include "app/device_controller.h"

#include "app/loading_window.h"
#include "app/tform1.h"
#include "ui/error_text.h"
#include "ui/message_seam.h"

#include <QCoreApplication>
#include <QTimer>

namespace orln7a {

DeviceController::DeviceController(TForm1& form, EditorState& state,
                                   std::unique_ptr<HidBackend> backend,
                                   std::unique_ptr<Clock> clock,
                                   std::unique_ptr<DriverInterfaces> driverInterfaces)
    : QObject(&form), form_(form), state_(state), clock_(std::move(clock)),
      backend_(std::move(backend)), driverInterfaces_(std::move(driverInterfaces)) {
    TransportHooks hooks;
    // Both hooks keep the window responsive during a blocking exchange: one pumps events, the
    // other re-centres and repaints a visible loading window.
    hooks.pumpMessages = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    hooks.repaintLoadingWindow = [this] {
        if (TFormLoadingUI* loading = form_.loadingWindow(); loading && loading->isVisible()) {
            loading->CentreOn(form_);
            loading->repaint();
        }
    };
    // Built after clock_ is set because the transport holds *clock_, and flows_ in turn takes
    // *transport_. driverInterfaces_.get() passes the pointer without giving up ownership.
    transport_ = std::make_unique<Transport>(*clock_, hooks);
    flows_ = std::make_unique<DeviceFlows>(state_, *transport_, *this, driverInterfaces_.get());
    poller_ = std::make_unique<DevicePoller>(
        *this, *clock_, [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    connect(form_.devTimerFirst(), &QTimer::timeout, this, &DeviceController::DevTimerTimer);
    connect(form_.devTimer(), &QTimer::timeout, this, &DeviceController::DevTimerTimer);
}

DeviceController::~DeviceController() = default;

void DeviceController::DevTimerTimer() {
    // A tick during an operation is skipped; the operation's end restarts polling. While polling
    // is held the ticks pass without a look at the mouse.
    if (pollingHeld_)
        return;
    // running_ is set by Run; a Busy outcome from the poller also returns here, before any timer
    // is touched.
    if (running_ || poller_->DevTimerTimer() == DevicePoller::Outcome::Busy)
        return;
    // After the first decision the 3-second timer polls, unless a flow is still running (its
    // end starts the timer again).
    form_.devTimerFirst()->stop();
    // While busyDepth_ is above 0, EndBusy restarts devTimer instead.
    if (busyDepth_ == 0 && !form_.devTimer()->isActive())
        form_.devTimer()->start();
}

int DeviceController::CountHidInterfaces() {
    return orln7a::CountHidInterfaces(*backend_);
}

bool DeviceController::FindDevice(CandidatePair ids, std::uint16_t version) {
    auto found = orln7a::FindDevice(*backend_, ids.vendor, ids.product, version);
    if (!found) {
        // A permission failure is shown once per plug: the flag stays set until a search succeeds.
        // Other failures return false silently.
        if (IsPermissionDeniedError(found.error()) && !permissionToldSincePlug_) {
            permissionToldSincePlug_ = true;
            ReportFailure(found.error());
        }
        return false;
    }
    // Cleared on success, so the next permission failure after the mouse is found again is shown.
    permissionToldSincePlug_ = false;
    transport_->Attach(std::move(found->handle), found->info);
    return true;
}

void DeviceController::DeviceLost() {
    // `RefreshErrorAP`: the default image behind the busy overlay, page 1 shown.
    InitNoDevice(state_);
    form_.RefreshErrorAP();
    EditorsChanged();
    form_.devTimerFirst()->stop();
    form_.devTimer()->start();
    // The two texts are joined by two carriage returns, the separator ReportFailure also uses.
    const QString text = form_.LanguageText("Str100") + "\r\r" + form_.LanguageText("Str101");
    form_.RefreshFormMessagDialog(text);
}

void DeviceController::ReadDevInfo() {
    // The polling tick that found the mouse is the operation; nothing else may start meanwhile.
    if (Status read = Run([this] { return flows_->ReadDevInfo(false); }); !read)
        ReportFailure(read.error());
}

bool DeviceController::FlowRunning() const {
    return running_ || poller_->Busy();
}

// Refuses while an operation runs or the poller is busy, so flows never overlap. A failure is
// reported here, and the caller gets only the outcome.
FlowOutcome DeviceController::RunFlow(const std::function<Status()>& operation) {
    if (FlowRunning())
        return FlowOutcome::Refused;
    if (Status s = Run(operation); !s) {
        ReportFailure(s.error());
        return FlowOutcome::Failed;
    }
    return FlowOutcome::Done;
}

Status DeviceController::Run(const std::function<Status()>& operation) {
    running_ = true;
    // Polling is restarted afterwards only if it was on before and the operation did not start it
    // itself.
    const bool polling = form_.devTimer()->isActive();
    form_.devTimer()->stop();
    const Status result = operation();
    running_ = false;
    if (polling && !form_.devTimer()->isActive())
        form_.devTimer()->start();
    // The first successful read unlocks the pages.
    if (state_.deviceReady && form_.noDeviceState())
        form_.LeaveNoDeviceState();
    return result;
}

void DeviceController::ReportFailure(const Error& error) {
    // Quiet errors never reach the user. For a permission error with a key, the detail is appended
    // after two carriage returns.
    if (error.quiet)
        return;
    QString text = ErrorText(error, [this](const QString& key) { return form_.LanguageText(key); });
    if (!error.key.empty() && IsPermissionDeniedError(error))
        text += "\r\r" + QString::fromStdString(error.detail);
    form_.RefreshFormMessagDialog(text);
}

void DeviceController::BeginBusy() {
    // Only the call that raises the depth from 0 to 1 does the work: for Begin, Begin, End, End,
    // the first Begin shows the overlay and the last End hides it.
    if (busyDepth_++ > 0)
        return;
    form_.devTimer()->stop();
    form_.ShowBusyOverlay();
    form_.ShowLoadingWindow();
}

void DeviceController::EndBusy() {
    if (--busyDepth_ > 0)
        return;
    form_.HideLoadingWindow();
    form_.devTimerFirst()->stop();
    form_.devTimer()->start();
    // Without an accepted mouse the pages stay locked.
    if (state_.deviceReady)
        form_.HideBusyOverlay();
}

void DeviceController::EditorsChanged() {
    form_.RefreshUI();
}

} // namespace orln7a
