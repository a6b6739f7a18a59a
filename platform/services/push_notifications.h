#pragma once

#include <string>

#include "platform/runtime/events.h"

namespace platform {

/// Gives the token under which a server can notify this device.
class PushNotifications : public EventDispatcher {
public:
    static constexpr EventType<std::string> TOKEN{"pushToken"};

    virtual bool isSupported() const = 0;
    /// `TOKEN` follows later. Only Android needs the project number.
    virtual void registerDevice(const std::string& projectNumber = {}) = 0;
};

}  // namespace platform
