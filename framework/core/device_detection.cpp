/*
 * Derives the system, the device type and the logical stage from the reported capabilities and the
 * screen size. The results build on each other: the system selects how the type is found, and the
 * type selects the stage. The functions keep no state, so they can be called again whenever the
 * screen changes.
 */
#include "framework/core/device_detection.h"

#include <cmath>

#include "framework/utils/string_util.h"

namespace kelvane {

namespace {

constexpr double LARGEST_PHONE_INCHES = 6;

constexpr double IPAD_HD_PIXELS_ACROSS = 1536;
constexpr double IPAD_PIXELS_ACROSS = 768;
constexpr double IPHONE_HD_PIXELS_ACROSS = 640;
constexpr double IPHONE5_PIXELS_ALONG = 1136;

constexpr LogicalStage IPHONE_STAGE{320, 480, 1};
constexpr LogicalStage IPHONE_HD_STAGE{320, 480, 2};
constexpr LogicalStage IPHONE5_STAGE{320, 568, 2};
constexpr LogicalStage IPAD_STAGE{768, 1024, 1};
constexpr double PHONE_UNITS_ACROSS = 320;
constexpr double TABLET_UNITS_ACROSS = 640;

// Turns a landscape screen upright, so that the code below can take the width as the side across.
ScreenMetrics upright(const ScreenMetrics& screen) {
    return screen.isPortrait ? screen : ScreenMetrics{screen.height, screen.width};
}

std::string_view iosDeviceType(const Capabilities& device, const ScreenMetrics& screen) {
    // Widths are tested from the largest down, so the order matters. A 750 by 1334 screen is too
    // narrow for both iPad types, is not below 640, and becomes iPhone5 by its height.
    if (screen.width >= IPAD_HD_PIXELS_ACROSS) return Device::iPad_HD;
    if (screen.width >= IPAD_PIXELS_ACROSS) return Device::iPad;
    if (screen.width < IPHONE_HD_PIXELS_ACROSS) return Device::iPhone;
    if (screen.height >= IPHONE5_PIXELS_ALONG) return Device::iPhone5;
    // These models are treated as a plain iPhone in spite of their pixels, and so get a texture
    // scale of 1.
    const bool isEarlyModel = contains(device.os, "iPod4,1") || contains(device.os, "iPhone3");
    return isEarlyModel ? Device::iPhone : Device::iPhone_HD;
}

LogicalStage portraitStage(std::string_view deviceType, const ScreenMetrics& screen) {
    const auto inProportion = [&](double width, double textureScale) {
        // Keeps the screen's shape: a 1080 by 1920 phone gets 320 by about 569 units.
        return LogicalStage{width, width * screen.height / screen.width, textureScale};
    };
    if (deviceType == Device::iPhone) return IPHONE_STAGE;
    if (deviceType == Device::iPhone_HD) return IPHONE_HD_STAGE;
    if (deviceType == Device::iPhone5) return IPHONE5_STAGE;
    if (deviceType == Device::iPad || deviceType == Device::iPad_HD) return IPAD_STAGE;
    if (deviceType == Device::Web) return {screen.width, screen.height, 1};
    return isTabletType(deviceType) ? inProportion(TABLET_UNITS_ACROSS, 1)
                                    : inProportion(PHONE_UNITS_ACROSS, 2);
}

}  // namespace

bool detectEmulator(const Capabilities& device) {
    // Windows counts only under a debugger, a Mac with or without one.
    return (device.isDebugger && contains(device.os, "Win")) || contains(device.os, "Mac");
}

std::string_view detectSystem(const Capabilities& device, bool forceKindle) {
    // Tested first, so `forceKindle` does not override iOS. It does override Android, whose test
    // below is skipped when it is set.
    if (contains(device.os, "iPhone") || contains(device.version, "IOS")) return System::IOS;
    if (!forceKindle && contains(device.version, "AND")) return System::ANDROID;
    if (contains(device.os, "kindle") || forceKindle) return System::KINDLE;
    if (contains(device.os, "Windows") || contains(device.os, "Mac OS")) return System::WEB;
    return System::ANDROID;
}

double diagonalInInches(const Capabilities& device, const ScreenMetrics& screen) {
    return std::hypot(screen.width, screen.height) / device.screenDPI;
}

std::string_view detectDeviceType(std::string_view system, const Capabilities& device,
                                  const ScreenMetrics& screen) {
    if (system == System::IOS) return iosDeviceType(device, upright(screen));
    if (system == System::KINDLE) return Device::Kindle_Fire;
    if (system == System::WEB) return Device::Web;
    // 1080 by 1920 at 400 dpi is about 5.5 inches, a phone; 800 by 1280 at 160 dpi is about 9.4, a
    // tablet. Exactly 6 is still a phone.
    return diagonalInInches(device, screen) > LARGEST_PHONE_INCHES ? Device::Android_Tablet
                                                                   : Device::Android_Phone;
}

bool isTabletType(std::string_view deviceType) {
    return deviceType == Device::iPad || deviceType == Device::iPad_HD ||
           deviceType == Device::Android_Tablet || deviceType == Device::Kindle_Fire;
}

LogicalStage logicalStageFor(std::string_view deviceType, const ScreenMetrics& screen) {
    LogicalStage stage = portraitStage(deviceType, upright(screen));
    // The stage was worked out upright and is turned back here, so a 1920 by 1080 phone gets about
    // 569 by 320.
    if (!screen.isPortrait) std::swap(stage.width, stage.height);
    return stage;
}

}  // namespace kelvane
