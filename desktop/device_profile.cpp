/*
 * Describes the devices that the desktop can pose as: a fixed table is searched by name, and the
 * chosen entry is turned into the capabilities reported to the application. The processor
 * architecture alone comes from the real machine.
 */
#include "desktop/device_profile.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <array>
#include <stdexcept>

namespace desktop {

namespace {

constexpr std::array PROFILES{
    DeviceProfile{"android-phone", "Linux", "AND", 720, 1280, 320},
    DeviceProfile{"android-tablet", "Linux", "AND", 1200, 1920, 240},
    DeviceProfile{"iphone", "iPhone OS 7.1 iPhone4,1", "IOS", 640, 960, 326},
    DeviceProfile{"iphone5", "iPhone OS 7.1 iPhone5,1", "IOS", 640, 1136, 326},
    DeviceProfile{"ipad", "iPhone OS 7.1 iPad3,1", "IOS", 1536, 2048, 264},
    DeviceProfile{"kindle", "Linux kindle", "LNX", 800, 1280, 216},
    DeviceProfile{"web", "Windows", "WIN", 320, 568, 72},
};

std::string cpuArchitecture() {
    utsname system{};
    // An empty string stands for a failed query.
    return ::uname(&system) == 0 ? system.machine : "";
}

}  // namespace

platform::Capabilities DeviceProfile::capabilities() const {
    return {.os = std::string(os),
            .version = fmt::format("{} 1,0", platformWord),
            .manufacturer = "Desktop host",
            .playerType = "Desktop",
            .cpuArchitecture = cpuArchitecture(),
            .screenResolutionX = width,
            .screenResolutionY = height,
            .screenDPI = dpi};
}

std::span<const DeviceProfile> deviceProfiles() {
    return PROFILES;
}

// The name must match exactly, including case. The reference points into the static table, so it
// stays valid for the whole run.
const DeviceProfile& findDeviceProfile(std::string_view name) {
    for (const DeviceProfile& profile : PROFILES) {
        if (profile.name == name) return profile;
    }
    throw std::invalid_argument(fmt::format("There is no device profile \"{}\"", name));
}

}  // namespace desktop
