#pragma once

#include <span>
#include <string_view>

#include "platform/runtime/capabilities.h"

namespace desktop {

/// A device that the desktop can pose as. The game detects it from these texts and sizes as it would on
/// the device itself.
struct DeviceProfile {
    std::string_view name;
    std::string_view os;
    std::string_view platformWord;
    int width;
    int height;
    double dpi;

    platform::Capabilities capabilities() const;
};

/// The first is the default.
std::span<const DeviceProfile> deviceProfiles();

/// Throws for a name that no profile has.
const DeviceProfile& findDeviceProfile(std::string_view name);

}  // namespace desktop
