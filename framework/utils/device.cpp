/*
 * Holds the device and resolution words for the run, iPhone and HD at the start, and maps device
 * words to numeric codes.
 */
#include "framework/utils/device.h"

#include "platform/runtime/runtime.h"

namespace kelvane {

std::string Device::device{iPhone};
std::string Device::resolution{HD};

namespace {

const platform::ResetAfterRun RESET{Device::device, Device::resolution};

enum DeviceCode { IPHONE = 1, IPAD = 2, ANDROID_PHONE = 3, ANDROID_TABLET = 4, KINDLE = 5, WEB = 99 };

}  // namespace

// Matches whole words, case included; a word without a case here, even an empty one, gets the
// iPhone code.
int Device::getDeviceType(std::string_view type) {
    if (type == iPad || type == iPad_HD) return IPAD;
    if (type == Android_Phone) return ANDROID_PHONE;
    if (type == Android_Tablet) return ANDROID_TABLET;
    if (type == Kindle_Fire) return KINDLE;
    if (type == Web) return WEB;
    return IPHONE;
}

}  // namespace kelvane
