#pragma once

#include "platform/net/http.h"
#include "platform/runtime/events.h"

namespace platform {

/// Watches whether one address can be reached, by asking for it with HEAD at a fixed interval.
/// Any answer within the interval counts, whatever its status.
class ReachabilityMonitor : public EventDispatcher {
public:
    /// Carries the availability: after the first probe of each start, and then whenever it changes.
    static constexpr EventType<bool> STATUS{"reachabilityStatus"};

    ReachabilityMonitor(std::string url, Milliseconds pollInterval)
        : mUrl(std::move(url)), mPollInterval(pollInterval) {}

    /// Does nothing while the monitor is running.
    void start();
    void stop();

    bool running() const { return mRunning; }
    /// As last reported; false before the first report.
    bool available() const { return mAvailable; }

private:
    void probe();
    void handleProbe(bool available);

    std::string mUrl;
    Milliseconds mPollInterval;
    Owner mPolling;
    bool mRunning = false;
    bool mReported = false;
    bool mAvailable = false;
};

}  // namespace platform
