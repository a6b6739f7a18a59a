/*
 * Sets up an unscaled stage and tracks whether the probe address can be reached. The monitor
 * reports to connectionStatusChanged, which copies the result into one flag shared by the whole
 * process and refreshes the scenes. Polling pauses while the application is inactive.
 */
#include "framework/app/mobile_application.h"

#include "platform/display/native_stage.h"
#include "platform/net/reachability_monitor.h"
#include "platform/runtime/runtime.h"

namespace kelvane {

namespace {

constexpr double FRAME_RATE = 60;
constexpr Milliseconds POLL_INTERVAL = 4000ms;

bool sInternetAvailable = false;
const ResetAfterRun RESET{sInternetAvailable};

}  // namespace

MobileApplication::MobileApplication() {
    NativeStage& screen = nativeStage();
    screen.scaleMode = "noScale";
    screen.align = "TL";
    screen.frameRate = FRAME_RATE;
}

bool MobileApplication::internetAvailable() {
    return sInternetAvailable;
}

void MobileApplication::applicationReady() {
    mMonitor = std::make_shared<ReachabilityMonitor>(probeURL, POLL_INTERVAL);
    // Listens before the start, so that the first report is not missed.
    listen(*mMonitor, ReachabilityMonitor::STATUS, [this] { connectionStatusChanged(); });
    mMonitor->start();
    GpuApplication::applicationReady();
}

void MobileApplication::connectionStatusChanged() {
    // Most polls bring no news, and the scenes are not refreshed for those.
    if (mMonitor->available() == sInternetAvailable) return;
    sInternetAvailable = mMonitor->available();
    updateCurrentScene();
}

void MobileApplication::probeReachability() {
    mMonitor->stop();
    // The restart spares the caller the wait for the next poll, up to four seconds away.
    mMonitor->start();
}

void MobileApplication::handleAddToStage() {
    listen(nativeStage(), ORIENTATION_CHANGE, [this](const OrientationChange& change) {
        orientationChanged(change.beforeOrientation, change.afterOrientation);
    });
    GpuApplication::handleAddToStage();
}

void MobileApplication::handleActivate() {
    GpuApplication::handleActivate();
    mMonitor->start();
}

void MobileApplication::handleDeactivate() {
    GpuApplication::handleDeactivate();
    mMonitor->stop();
}

}  // namespace kelvane
