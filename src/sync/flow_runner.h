#pragma once

// The one way a window runs an operation with the mouse. Operations cannot overlap: every wait of
// a transfer lets the window's events run, so a click that arrives during a read must not start
// a write in the middle of it. A second operation asked for while one runs is refused, not
// queued; a failure is reported to the user by the runner.

#include "common/result.h"

#include <functional>

namespace orln7a {

class DeviceFlows;

enum class FlowOutcome {
    Done,    // the operation ran and succeeded
    Failed,  // it ran and failed; the user has been told
    Refused, // another operation was running; nothing was done
};

class FlowRunner {
public:
    virtual ~FlowRunner() = default;
    // Runs `operation` with device polling paused; refused while another operation runs.
    virtual FlowOutcome RunFlow(const std::function<Status()>& operation) = 0;
    // An operation (or a polling tick that talks to the mouse) is under way.
    virtual bool FlowRunning() const = 0;
    // The flows an operation calls.
    virtual DeviceFlows& flows() = 0;
    // A mouse interface is open.
    virtual bool deviceOpen() const = 0;
    // While held, polling leaves the mouse alone (a macro recording is under way).
    virtual void HoldPolling(bool hold) = 0;
};

} // namespace orln7a
