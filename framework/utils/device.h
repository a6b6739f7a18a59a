#pragma once

#include <string>
#include <string_view>

namespace kelvane {

/// The words for device types and asset resolutions, and the asset set chosen for this run.
class Device {
public:
    static constexpr std::string_view iPad = "ipad";
    static constexpr std::string_view iPad_HD = "ipad_hd";
    static constexpr std::string_view iPhone = "iphone";
    static constexpr std::string_view iPhone_HD = "iphone_hd";
    static constexpr std::string_view iPhone5 = "iphone5";
    static constexpr std::string_view Android_Phone = "android_phone";
    static constexpr std::string_view Android_Phone_HD = Android_Phone;
    static constexpr std::string_view Android_Tablet = "android_tablet";
    static constexpr std::string_view Android_Tablet_SD = "android_tablet_sd";
    static constexpr std::string_view Kindle_Fire = "kindle_fire";
    static constexpr std::string_view Web = "web";

    static constexpr std::string_view HD = "hd";
    static constexpr std::string_view SD = "sd";

    /// The device family of the asset set.
    static std::string device;
    /// `HD` or `SD`; it ends the names of the asset files.
    static std::string resolution;

    /// The code by which the game server knows a device type.
    static int getDeviceType(std::string_view type);
};

/// The words that `CoreApplication::system` takes.
struct System {
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view KINDLE = "kindle";
    static constexpr std::string_view WEB = "web";
};

}  // namespace kelvane
