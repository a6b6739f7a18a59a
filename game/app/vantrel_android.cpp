/*
 * Adapts the start-up to the Android device before handing each step on to `VantrelIAP`. It
 * chooses the splash image, the scene classes and the asset resolution by screen width and device
 * type, and asks before the application exits.
 */
#include "game/app/vantrel_android.h"

#include "framework/extensions/sound_manager.h"
#include "game/config/sdk.h"
#include "platform/runtime/runtime.h"
#include "platform/services/native_alert.h"

namespace ol {

namespace {

/// From this many pixels across, the screen gets the larger splash image.
constexpr int LARGE_SPLASH_WIDTH = 320;

constexpr const char* PICK_SOUND = "sounds/Pick.wav";
constexpr const char* BUTTON_SOUND = "sounds/Button.wav";

}  // namespace

void VantrelAndroid::showSplashScreen() {
    SDK_Android();
    splashScreenImageURL =
        capabilities().screenResolutionX >= LARGE_SPLASH_WIDTH ? "Default@2x.png" : "Default.png";
    VantrelIAP::showSplashScreen();
}

void VantrelAndroid::initAssets() {
    const bool androidTablet = deviceType == Device::Android_Tablet;
    classsPath = androidTablet ? "ol.scene.tablet" : "ol.scene.phone";
    // A tablet or phone gets HD; any other device, such as a desktop, gets the phone scenes in SD.
    // Both fields must be set before the base call, as `Vantrel::initAssets` copies them.
    Device::resolution = androidTablet || deviceType == Device::Android_Phone ? Device::HD : Device::SD;
    Device::device = Device::iPhone;

    SoundManager::SUPPORT = false;
    SoundManager::preloadSound(SoundManager::Index{{"Pick", PICK_SOUND}, {"Button", BUTTON_SOUND}});
    VantrelIAP::initAssets();
}

void VantrelAndroid::handleApplicationExit() {
    // Without a native alert service the request to exit does nothing. "NO" has no handler, so it
    // just leaves the game running.
    if (auto* alert = findService<NativeAlert>()) {
        alert->show("Exit", "Ready to exit?", {{"NO", {}}, {"YES", [] { Runtime::current().exit(); }}});
    }
}

}  // namespace ol
