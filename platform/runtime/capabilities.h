#pragma once

#include <string>

namespace platform {

/// What the host tells the application about the device that it runs on.
struct Capabilities {
    /// The operating system and the device model.
    std::string os;
    /// The runtime's platform word and version, such as "AND 1,0".
    std::string version;
    std::string manufacturer;
    std::string playerType;
    std::string cpuArchitecture;
    bool isDebugger = false;

    int screenResolutionX = 0;
    int screenResolutionY = 0;
    double screenDPI = 0;
    double pixelAspectRatio = 1;

    std::string language = "en";
    /// The version number of the application's descriptor; empty when there is none.
    std::string applicationVersion;
};

}  // namespace platform
