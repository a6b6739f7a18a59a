#pragma once

#include "framework/app/gpu_application.h"

namespace platform {
class ReachabilityMonitor;
}

namespace kelvane {

/// The level that prepares a full-screen stage and watches whether the internet can be reached.
class MobileApplication : public GpuApplication {
public:
    /// The address whose answers count as a reachable internet. Set it before `applicationReady`.
    std::string probeURL;

    /// False until the monitor first says otherwise.
    static bool internetAvailable();

protected:
    MobileApplication();

    void applicationReady() override;
    /// Runs at every report of the monitor, and refreshes the visible scenes when the availability changed.
    virtual void connectionStatusChanged();
    /// Has the monitor probe at once and report, also when nothing has changed.
    void probeReachability();

    void handleAddToStage() override;
    void handleActivate() override;
    void handleDeactivate() override;

private:
    std::shared_ptr<ReachabilityMonitor> mMonitor;
};

}  // namespace kelvane
