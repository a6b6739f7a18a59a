/*
 * Sets up the engine as it would be on a given device, and loads atlases into it while the caller
 * waits. The constructor derives the system, then the device type, then the UI scale and the stage
 * width, each from the ones before it.
 */
#include "tests/support/device/device_stage.h"

#include "framework/assets/assets_manager.h"
#include "framework/core/core_application.h"
#include "framework/core/device_detection.h"

namespace test {

using namespace kelvane;

DeviceStage::DeviceStage(std::string_view profile) : TestStage(onDevice(profile)) {
    const Rect viewport = nativeStage().viewport;
    const ScreenMetrics screen{viewport.width, viewport.height};
    // `detectDeviceType` reads the system, so this is set first.
    CoreApplication::system = detectSystem(capabilities(), false);
    const std::string_view deviceType = detectDeviceType(CoreApplication::system, capabilities(), screen);
    CoreApplication::isTablet = isTabletType(deviceType);
    CoreApplication::UI_Scale = CoreApplication::isTablet ? 2 : 1;

    // The logical width depends on the device type, so the engine starts last.
    mRoot = &startEngine(logicalStageFor(deviceType, screen).width);
}

void DeviceStage::loadAtlas(const std::string& name, const std::string& file, const Resources& otherFiles) {
    Resources files{{name, file + ".atf"}, {name + "-XML", file + ".xml"}};
    files.insert(files.end(), otherFiles.begin(), otherFiles.end());
    const Owner loader;
    bool ready = false;
    // The outer callback runs after the preload and the inner one after the texture is prepared,
    // so `ready` means both. `files[0]` is the ".atf" entry, because `otherFiles` are appended
    // behind it.
    AssetsManager::preload(loader, files,
                           [&] { AssetsManager::prepareTexture(files[0], files, [&] { ready = true; }); });
    if (!waitUntil([&] { return ready; })) throw std::runtime_error("The atlas " + name + " did not load");
}

}  // namespace test
