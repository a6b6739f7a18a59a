#pragma once

#include "platform/services/device_identifier.h"
#include "platform/services/push_notifications.h"

namespace desktop {

/// A salted digest of a random id that is kept in the data folder. Nothing of the computer goes into it.
class LocalDeviceIdentifier final : public platform::DeviceIdentifier, public platform::Owner {
public:
    void request(const std::string& salt, Answer answer) override;
};

/// A token made of that same id. No notification ever arrives for it.
class LocalPushToken final : public platform::PushNotifications {
public:
    bool isSupported() const override { return true; }
    void registerDevice(const std::string& projectNumber) override;
};

}  // namespace desktop
