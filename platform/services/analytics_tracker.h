/*
 * Lets callers start a session under a tracking id and report pages by path; an implementation
 * supplies all three calls.
 */
#pragma once

#include <string>

namespace platform {

/// Counts page views.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    virtual void setDebug(bool debug) = 0;
    virtual void startNewSession(const std::string& trackingId) = 0;
    virtual void trackPageView(const std::string& path) = 0;
};

}  // namespace platform
