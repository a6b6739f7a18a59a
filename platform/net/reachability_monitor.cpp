/*
 * Probes one address over and over and dispatches `STATUS` when the result differs from the last
 * one reported. The request and the timer that follows it both belong to `mPolling`, so renewing
 * that owner ends the cycle wherever it stands.
 */
#include "platform/net/reachability_monitor.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace platform {

void ReachabilityMonitor::start() {
    if (std::exchange(mRunning, true)) return;
    // Makes the first probe after a restart report even an unchanged result.
    mReported = false;
    probe();
}

void ReachabilityMonitor::stop() {
    mRunning = false;
    mPolling.renew();
}

void ReachabilityMonitor::probe() {
    // Taken before the request, so that the interval runs from start to start: with 10 s, an
    // answer after 3 s leaves a wait of 7 s, and one after 12 s leaves none.
    const Milliseconds nextProbe = runTime() + mPollInterval;
    fetch(mPolling,
          {.url = mUrl, .method = HttpMethod::Head, .followRedirects = false, .idleTimeout = mPollInterval},
          [this, nextProbe](const HttpResponse& response) {
              // Set before the result is reported, so that a listener that calls `stop` cancels
              // this timer too.
              setTimeout(mPolling, std::max(nextProbe - runTime(), 0ms), [this] { probe(); });
              handleProbe(response.outcome == HttpResponse::Outcome::Answered);
          });
}

void ReachabilityMonitor::handleProbe(bool available) {
    if (mReported && available == mAvailable) return;
    mReported = true;
    mAvailable = available;
    dispatchEvent(STATUS, available);
}

}  // namespace platform
