/*
 * Brings up the GPU engine, makes the start-up atlases, and then starts, lays out, updates and
 * pauses the scenes. Events carry the control: applicationReady starts the engine, the stage's
 * context event leads to handleContextCreated, which takes the container from the engine's root
 * and begins the atlases, and the last finished atlas starts the first scene. Once the container
 * is set, a further context event is treated as a replaced context and only renews sizes and
 * layout. The scenes are laid out in the size held by mLogicalStage, while appWidth and appHeight
 * keep the native stage's own size.
 */
#include "framework/app/gpu_application.h"

#include <algorithm>

#include "framework/assets/assets_manager.h"
#include "framework/utils/log.h"
#include "framework/utils/string_util.h"
#include "platform/data/utf8.h"
#include "platform/display/gpu_engine.h"
#include "platform/display/native_stage.h"

namespace kelvane {

namespace {

constexpr std::string_view CLASS_NAME = "kelvane.app::GpuApplication";
constexpr double SOFTWARE_FRAME_RATE = 30;

// Shared by the count and the loop in initTextures, so that both agree on how many atlases have to
// report back.
bool isStartUpAtlas(const Resource& file) {
    return file.isCompressedTexture() && file.preload;
}

}  // namespace

// The default factory. Another one has to be set before applicationReady, which hands it to the
// engine.
GpuApplication::GpuApplication() : sceneContainerClass([] { return std::make_shared<SceneContainer>(); }) {}

SceneController* GpuApplication::sceneController() const {
    return sceneContainer ? sceneContainer->sceneController.get() : nullptr;
}

ScenePtr GpuApplication::currentScene() const {
    return sceneController() ? sceneController()->currentScene : nullptr;
}

void GpuApplication::applicationReady() {
    CoreApplication::applicationReady();
    // Comes before the engine is made, whose viewport is built from appWidth and appHeight.
    updateResolution();

    mEngine = std::make_shared<GpuEngine>(sceneContainerClass, Rect{0, 0, appWidth, appHeight});
    mEngine->multitouchEnabled = multiTouchEnabled;
    mEngine->showStats = debug;
    mEngine->start();
    listen(*mEngine, CONTEXT_CREATED, [this] { handleContextInit(); });
    listen(nativeStage(), CONTEXT_CREATED, [this] { handleContextCreated(); });
    nativeStage().setEngine(mEngine);
}

void GpuApplication::updateProperty(std::string_view group, bool update) {
    CoreApplication::updateProperty(group, update);
    if (!update) return;
    layoutCurrentScene();
    updateCurrentScene();
}

void GpuApplication::startScene() {
    if (std::exchange(sceneStarted, true)) {
        sceneController()->removeOverlayScene();
        sceneController()->gotoScene(startSceneName);
    } else {
        sceneContainer->create(sceneIndex, startSceneName, std::string(LOADING_SCENE), backgroundColor,
                               backgroundSkin, whileAlive([this] { handleApplicationExit(); }));
    }
}

void GpuApplication::initTextures() {
    // The total is complete before the first request, so an atlas that is ready at once cannot
    // pass for the last one.
    mAtlasesToMake = std::count_if(resources.begin(), resources.end(), isStartUpAtlas);
    // With no atlas to wait for, no callback would ever go on to the first scene.
    if (mAtlasesToMake == 0) return handleAtlasesReady();

    for (const Resource& file : resources) {
        if (!isStartUpAtlas(file)) continue;
        AssetsManager::prepareTexture(file, resources, whileAlive([this, file] { handleAtlasReady(file); }));
    }
}

void GpuApplication::handleAtlasReady(const Resource& file) {
    AssetsManager::getTextureAtlas(file.name, file.useMipsMap);
    ++mAtlasesMade;
    // The atlases fill what PRELOAD_SHARE leaves of the bar: were the share 0.5, two of four
    // atlases would give 0.5 + 0.5 * 2 / 4 = 0.75. Made divided by to-make alone would be an
    // integer division, 0 until the last atlas, so the product comes first.
    showProgressBar(PRELOAD_SHARE + (1 - PRELOAD_SHARE) * mAtlasesMade / mAtlasesToMake);
    if (mAtlasesMade == mAtlasesToMake) handleAtlasesReady();
}

void GpuApplication::handleAtlasesReady() {
    assetsReady = true;
    prepareStartScene();
    // Both listeners are in place before startScene, so that the first scene's events find them.
    listen(*sceneContainer, SceneEvent::PROGRESS,
           [this](const SceneEvent& event) { handleSceneProgress(event); });
    listen(*sceneContainer, SceneEvent::READY, [this](const SceneEvent& event) { handleSceneReady(event); });
    startScene();
}

void GpuApplication::handleSceneProgress(const SceneEvent& event) {
    showProgressBar(event.progress);
    // An overlay that is closed while it loads never reports that it is ready.
    mProgressWatch.renew();
    mProgressWatch.listen(event.scene->view(), REMOVED_FROM_STAGE, [this, scene = event.scene] {
        // A scene without children is taken as one that was closed while loading; one with
        // children leaves the indicator alone.
        if (!scene->hasChildren()) hideProgressBar();
    });
}

void GpuApplication::handleSceneReady(const SceneEvent& event) {
    Log::l(CLASS_NAME, "Scene Ready:", event.scene->name());
    hideProgressBar();
    // The name is tested first, so the loading scene, which reports ready too, does not use up the
    // single call of applicationAppear.
    if (event.scene->name() != LOADING_SCENE && !std::exchange(mAppeared, true)) applicationAppear();
}

void GpuApplication::updateCurrentScene() {
    if (sceneContainer) sceneContainer->update();
}

void GpuApplication::layoutCurrentScene() {
    if (activated && sceneContainer) sceneContainer->layout();
}

void GpuApplication::updateResolution() {
    appWidth = nativeStage().stageWidth;
    appHeight = nativeStage().stageHeight;
    // A square stage counts as landscape.
    isPortrait = appWidth < appHeight;
    mLogicalStage = logicalStageFor(deviceType, {appWidth, appHeight, isPortrait});
    AssetsManager::scaleFactor = mLogicalStage.textureScale;
    updateSplashScreen();
}

// Uses mLogicalStage as it stands, so after a change of size updateResolution has to run first.
void GpuApplication::updateStageSize() {
    appWidth = nativeStage().stageWidth;
    appHeight = nativeStage().stageHeight;
    applyLogicalSize();
    mEngine->stage().viewport = {0, 0, appWidth, appHeight};
}

void GpuApplication::applyLogicalSize() {
    mEngine->stage().stageWidth = mLogicalStage.width;
    mEngine->stage().stageHeight = mLogicalStage.height;
}

void GpuApplication::handleActivate() {
    // Read before the base class handles the event, so that `activated` still tells the state
    // being left and a repeated event does not start the engine again.
    if (!activated && mEngine) {
        mEngine->start();
        if (const ScenePtr scene = currentScene()) scene->setActivated(true);
    }
    CoreApplication::handleActivate();
}

void GpuApplication::handleDeactivate() {
    if (activated && mEngine && allowDeactivate) {
        if (const ScenePtr scene = currentScene()) scene->setActivated(false);
        mEngine->stop(true);
    }
    CoreApplication::handleDeactivate();
}

void GpuApplication::handleKeyDown(const KeyPress& press) {
    if (press.key == Key::Back) {
        // The platform's own back action is held off even while there is no scene to go back from.
        press.preventDefault();
        if (currentScene()) sceneController()->back();
    }
    CoreApplication::handleKeyDown(press);
}

void GpuApplication::handleContextInit() {
    applyLogicalSize();
    NativeStage& screen = nativeStage();
    // Compared in lower case, so that the spelling of the driver's name does not matter.
    if (kelvane::contains(toLowerCase(screen.driverInfo), "software")) screen.frameRate = SOFTWARE_FRAME_RATE;

    const Rect& viewport = mEngine->stage().viewport;
    Log::l(CLASS_NAME, "stage:", mLogicalStage.width, mLogicalStage.height, "viewport:", viewport.width,
           viewport.height);
    Log::l(CLASS_NAME, "contentScaleFactor:", mEngine->contentScaleFactor(), "profile:", screen.driverInfo);
}

void GpuApplication::handleContextCreated() {
    if (!sceneContainer) {
        // The cast is unchecked; it holds because the engine's root comes from
        // sceneContainerClass, which returns a SceneContainer.
        sceneContainer = std::static_pointer_cast<SceneContainer>(mEngine->root());
        initTextures();
    } else if (forceLostContext || system != System::IOS) {
        // The order counts: the first call renews mLogicalStage, the second passes it to the
        // engine's stage, and the layout then works with the new size.
        updateResolution();
        updateStageSize();
        layoutCurrentScene();
    }
}

}  // namespace kelvane
