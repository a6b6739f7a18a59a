/*
 * Takes the application from construction to ready. It detects the device, shows the splash and
 * waits for one trigger, then calls `init`, opens the store and preloads the files, after which
 * `applicationReady` runs. That order matters: `init` may still add to `defaultData`, which
 * `initData` then copies into the live groups. Later changes to a group come in through `commit`
 * and are written under `store`, which notices when saving begins to fail.
 */
#include "framework/core/core_application.h"

#include "framework/assets/assets_manager.h"
#include "framework/core/class_registry.h"
#include "framework/core/device_detection.h"
#include "framework/display/round_corner_progress_bar.h"
#include "framework/storage/storage.h"
#include "framework/utils/log.h"
#include "platform/display/native_stage.h"
#include "platform/runtime/runtime.h"

namespace kelvane {

bool CoreApplication::isEmulator = false;
bool CoreApplication::isTablet = false;
double CoreApplication::UI_Scale = 1;
bool CoreApplication::debug = false;
std::string CoreApplication::system;
int CoreApplication::deviceIndex = 0;
bool CoreApplication::forceKindle = false;
std::string CoreApplication::language = "en";
bool CoreApplication::isPortrait = true;
std::string CoreApplication::deviceID = "debug";
CoreApplication* CoreApplication::sInstance = nullptr;

namespace {

constexpr std::string_view CLASS_NAME = "kelvane.core::CoreApplication";
constexpr std::string_view DEFAULT_APP_NAME = "APPLICATION_STORAGE";
constexpr std::string_view VERSION_OBJECT = "version";
constexpr double TABLET_UI_SCALE = 2;

using App = CoreApplication;
// Statics of one source file are initialised from top to bottom, so this must stay below the
// values it is given. `sInstance` is not among them, as the destructor clears it.
const ResetAfterRun RESET{App::isEmulator,  App::isTablet,    App::UI_Scale, App::debug,      App::system,
                          App::deviceIndex, App::forceKindle, App::language, App::isPortrait, App::deviceID};

}  // namespace

CoreApplication::CoreApplication()
    : mLoadingProgressBarClass(ProgressBar::classOf<RoundCornerProgressBar>()) {
    // Throws before `sInstance` is touched. The destructor does not run for an object whose
    // constructor threw, so the first application stays registered.
    if (sInstance) throw std::logic_error("CoreApplication can only have one instance!");
    sInstance = this;
    touchable = false;
    defaultData.set(DEFAULT_GROUP, Value::Members{});
    // Only a default: `initData` lets a stored choice take its place.
    defaultData.set(LANGUAGE_GROUP, capabilities().language);
}

CoreApplication::~CoreApplication() {
    sInstance = nullptr;
}

std::string CoreApplication::getAppVersion() {
    const std::string& number = capabilities().applicationVersion;
    return number.empty() ? "1.0" : number;
}

std::string_view CoreApplication::className() const {
    return CLASS_NAME;
}

SceneClass CoreApplication::getClass(const std::string& name) const {
    // With `classsPath` "ol.scene.phone", the name "MultiGame" is looked up as
    // "ol.scene.phone.MultiGame".
    return ClassRegistry::get(classsPath + "." + name);
}

void CoreApplication::construct() {
    isEmulator = detectEmulator(capabilities());
    system = detectSystem(capabilities(), forceKindle);

    // The emulator has the screen measured only at the first resize, so nothing is shown before
    // that. A debugger on Windows with `forceKindle` comes this way, since its system is then
    // KINDLE and not WEB.
    if (isEmulator && system != System::WEB) {
        mLaunchTrigger.listen(nativeStage(), RESIZE, [this] { handleStageResize(); });
    } else {
        // The splash is sized from `appWidth` and `appHeight`, so the screen has to be measured
        // before it is shown.
        detectScreen();
        showSplashScreen();
        mLaunchTrigger.listen(*this, ADDED_TO_STAGE, [this] { handleAddToStage(); });
    }
    // Comes after the listeners are set, because adding the application to the stage is what
    // raises ADDED_TO_STAGE.
    nativeStage().addChildAt(shared(), 0);
}

void CoreApplication::detectScreen() {
    const NativeStage& screen = nativeStage();
    isPortrait = screen.orientation() != "rotatedRight" && screen.orientation() != "rotatedLeft";
    if (isEmulator || system == System::WEB) {
        appWidth = screen.stageWidth;
        appHeight = screen.stageHeight;
    } else {
        appWidth = capabilities().screenResolutionX;
        appHeight = capabilities().screenResolutionY;
        // The resolution may be reported upright while the device lies on its side: 1080 by 1920
        // then becomes 1920 by 1080.
        if (!isPortrait && appWidth < appHeight) std::swap(appWidth, appHeight);
    }

    const ScreenMetrics metrics{appWidth, appHeight, isPortrait};
    deviceType = detectDeviceType(system, capabilities(), metrics);
    // The flag is raised here but not lowered, so one that was set beforehand survives a phone
    // type and still doubles `UI_Scale`.
    if (isTabletType(deviceType)) isTablet = true;
    if (isTablet) UI_Scale = TABLET_UI_SCALE;
    Device::resolution = deviceType == Device::iPhone ? Device::SD : Device::HD;
    deviceIndex = Device::getDeviceType(deviceType);
    logDevice(diagonalInInches(capabilities(), metrics));
}

void CoreApplication::logDevice(double diagonal) const {
    const Capabilities& device = capabilities();
    const NativeStage& screen = nativeStage();
    Log::l(className(), "system:", system, "device", deviceType, "screen size", diagonal, "appWidth",
           appWidth, "appHeight", appHeight, "deviceOrientation", screen.orientation());
    Log::l(className(), "manufacturer:", device.manufacturer, "os:", device.os, "player:", device.playerType,
           "w:", device.screenResolutionX, "h:", device.screenResolutionY, "dpi:", device.screenDPI,
           "pixelAspectRatio", device.pixelAspectRatio);
    Log::l(className(), "cpuArchitecture:", device.cpuArchitecture, "isDebugger:", device.isDebugger,
           "version:", device.version);
    Log::l(className(), "stage.width", screen.width(), "stage.heigh", screen.height(), "stageWidth",
           screen.stageWidth, "stageHeigh", screen.stageHeight, "isPortrait", isPortrait, "isEmulator",
           isEmulator, "isTablet", isTablet);
}

void CoreApplication::handleAddToStage() {
    mLaunchTrigger.renew();
    startLaunch();
}

void CoreApplication::handleStageResize() {
    mLaunchTrigger.renew();
    detectScreen();
    showSplashScreen();
    startLaunch();
}

void CoreApplication::startLaunch() {
    const std::string orientation = nativeStage().orientation();
    // This runs ahead of `init`, so that its overrides see the sizes of the present orientation.
    if (orientation != "default") detectScreen();
    init();
    Log::l(CLASS_NAME, "Application Launched <Stage w:", appWidth, "h", appHeight, "orientation", orientation,
           "deviceOrientation", orientation, ">");
    initData();
    initAssets();
}

void CoreApplication::initAssets() {
    const auto loaded = [this] {
        for (const Resource& file : resources) {
            // An entry without a URL is passed over; the others are required before the
            // application counts as ready.
            if (!file.url.empty()) AssetsManager::require(file);
        }
        applicationReady();
    };
    AssetsManager::preload(*this, resources, loaded, [this](double progress) {
        // A preload progress of 0.6 sets the bar to 0.3. The bar is null if an override of
        // `showSplashScreen` made none.
        if (mLoadingProgressBar) mLoadingProgressBar->setRatio(progress * PRELOAD_SHARE);
    });
}

void CoreApplication::applicationReady() {
    Log::l(CLASS_NAME, "Application Ready!");
    activated = true;
    listen(nativeStage(), ACTIVATE, [this] { handleActivate(); });
    listen(nativeStage(), DEACTIVATE, [this] { handleDeactivate(); });
    listen(nativeStage(), KEY_DOWN, [this](const KeyPress& press) { handleKeyDown(press); });
}

void CoreApplication::applicationAppear() {
    Log::l(CLASS_NAME, "Application Appear");
    // `applicationReady` leaves the splash up; it goes only with this later step.
    removeSplashScreen();
}

void CoreApplication::handleActivate() {
    activated = true;
    Log::l(CLASS_NAME, "Application Activate");
}

void CoreApplication::handleDeactivate() {
    activated = false;
    Log::l(CLASS_NAME, "Application Deactivate");
}

void CoreApplication::initData() {
    if (appName.empty()) appName = DEFAULT_APP_NAME;
    mStorage = std::make_unique<Storage>(appName);
    properties() = defaultData;

    // Without a version this may still be no first run: a full disk can have refused it and taken the groups
    // later. Loading keeps them, and on a real first run it stores the defaults.
    const std::optional<double> storedVersion = mStorage->get(VERSION_OBJECT).toNumber();
    // Outside debug a stored version is left as it is: with 90 in the store and `version` at 100,
    // the store keeps 90.
    if (debug || !storedVersion) mStorage->save(VERSION_OBJECT, version);
    // Loading can write defaults too, so both branches run under `store` and a failure in either
    // is reported.
    store([this] {
        if (debug) {
            properties().saveAll(*mStorage);
        } else {
            properties().load(*mStorage);
        }
    });

    // If the group holds nothing, `language` keeps the value it had.
    if (const auto chosen = getProperties(LANGUAGE_GROUP)) language = *chosen;
    Log::l(CLASS_NAME, "initData: debug", debug, "appName:", appName, "version:", version,
           storedVersion.value_or(0), "language", language);
}

PropertyGroups& CoreApplication::properties() {
    return perRun<PropertyGroups>();
}

void CoreApplication::commit(std::string_view group, bool update) {
    // Without an application the new value stays in memory. With one, the call is virtual, so a
    // subclass can act on each change.
    if (sInstance) sInstance->updateProperty(group, update);
}

void CoreApplication::updateProperty(std::string_view group, bool /*update*/) {
    // The live group already holds the new value when this throws, since `setProperties` sets it
    // before it commits.
    if (!mStorage) throw std::logic_error("A property was written before the store had loaded");
    store([&] { properties().save(*mStorage, group); });
}

void CoreApplication::store(const std::function<void()>& write) {
    const bool wasStored = properties().allStored();
    write();
    // Reports only the step from all stored to not all stored. If three writes fail in a row, the
    // first calls the handler and the other two do not, because `wasStored` is already false for
    // them.
    if (wasStored && !properties().allStored()) handleSaveFailure();
}

void CoreApplication::handleSaveFailure() {
    Log::l(CLASS_NAME, "Saving failed; the groups are kept and written again with the next write");
}

}  // namespace kelvane
