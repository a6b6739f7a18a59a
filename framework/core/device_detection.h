#pragma once

#include "framework/kelvane.h"
#include "framework/utils/device.h"
#include "platform/runtime/capabilities.h"

namespace kelvane {

/// The screen in device pixels, as the application sees it.
struct ScreenMetrics {
    double width = 0;
    double height = 0;
    bool isPortrait = true;
};

/// The stage that the scenes are laid out on, and the density of the bitmaps made for it.
struct LogicalStage {
    double width = 320;
    double height = 480;
    double textureScale = 1;
};

/// Whether this is a test run on a developer's computer.
bool detectEmulator(const Capabilities& device);

/// One of the words of `System`.
std::string_view detectSystem(const Capabilities& device, bool forceKindle);

double diagonalInInches(const Capabilities& device, const ScreenMetrics& screen);

/// One of the device types of `Device`.
std::string_view detectDeviceType(std::string_view system, const Capabilities& device,
                                  const ScreenMetrics& screen);

bool isTabletType(std::string_view deviceType);

LogicalStage logicalStageFor(std::string_view deviceType, const ScreenMetrics& screen);

}  // namespace kelvane
