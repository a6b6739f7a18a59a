/*
 * Carries a scene from its first arrival on the stage to its unloading. `init` either goes
 * straight to `prepare` or reads the files first and then makes the compressed textures, while
 * progress events bubble up; both routes end in `prepare`. Switching, going back and overlays are
 * not carried out here: they leave as events that carry the scene, and so do the ends of a show or
 * hide.
 */
#include "framework/gpu/scene.h"

#include <algorithm>

#include "framework/assets/assets_manager.h"
#include "framework/core/core_application.h"
#include "platform/display/image.h"
#include "platform/runtime/runtime.h"

namespace kelvane {

namespace {

/// Reading the files is this much of the progress, and making the textures the rest.
constexpr double FILES_SHARE = 0.5;
/// The time that the loading indicator takes to reach its end.
constexpr Milliseconds DELAY_AFTER_TEXTURES = 500ms;
constexpr double INITIAL_BACKGROUND_SIZE = 100;

}  // namespace

Scene::Scene(SceneDataPtr data) : ui_scale(CoreApplication::UI_Scale), mData(std::move(data)) {}

// The display side is taken down before the unload, so no child is still on show with a texture
// that is being released.
void Scene::destroy() {
    dispose();
    mBackgroundQuad = nullptr;
    if (resources) AssetsManager::unload(*resources);
}

// A data object passed in is written to, not copied, so the caller's own object carries the new
// scene name afterwards.
void Scene::switchScene(const std::string& name, SceneDataPtr data) {
    if (!data) data = std::make_shared<SceneData>();
    data->nextSceneName = name;
    dispatchEvent(SceneEvent::SWITCH, {this, std::move(data)});
}

void Scene::showOverlayScene(const std::string& name, SceneDataPtr data, OverlayCallback callback) {
    if (!data) data = std::make_shared<SceneData>();
    data->name = name;
    // Without a callback argument, one that already sits in `data` is kept.
    if (callback) data->callback = std::move(callback);
    dispatchEvent(SceneEvent::ADD_OVERLAY, {this, std::move(data)});
}

void Scene::removeOverlayScene(SceneDataPtr data) {
    dispatchEvent(SceneEvent::REMOVE_OVERLAY, {this, std::move(data)});
}

void Scene::backScene() {
    dispatchEvent(SceneEvent::BACK, {this});
}

void Scene::prepareShow() {
    layout();
    show();
}

void Scene::show() {
    ready = false;
    handleShowAnimationComplete();
}

void Scene::hide() {
    ready = false;
    handleHideAnimationComplete();
}

void Scene::setBackgroundColor(Color color) {
    mBackgroundColor = color;
    updateBackground();
}

void Scene::setBackgroundAlpha(double opacity) {
    mBackgroundAlpha = opacity;
    updateBackground();
}

void Scene::setActivated(bool activated) {
    // `mActivated` changes only after these calls, so `activated()` still gives the old state
    // inside `resume` and `pause`. It starts as true, so a first call with true merely updates.
    if (activated && !mActivated) resume();
    if (!activated && mActivated) pause();
    mActivated = activated;
    if (alive()) update();
}

void Scene::handleShowAnimationComplete() {
    ready = true;
    dispatchEvent(SceneEvent::SHOW_COMPLETE, {this});
}

void Scene::handleHideAnimationComplete() {
    dispatchEvent(SceneEvent::HIDE_COMPLETE, {this});
}

void Scene::initResources() {
    if (mData && mData->sceneData && mData->sceneData->resources) resources = mData->sceneData->resources;
}

void Scene::addResource(Resource file) {
    if (!resources) resources.emplace();
    resources->push_back(std::move(file));
}

void Scene::init() {
    // A background colour set in the constructor made the plane at its provisional size; here the
    // stage size is applied.
    if (mBackgroundQuad) mBackgroundQuad->setSize(stageWidth(), stageHeight());
    initResources();
    if (!resources) return prepare();

    updateProgress(0);
    // File progress is halved: 0.5 of the files read is reported as 0.25.
    AssetsManager::preload(
        *this, *resources, [this] { handleFilesLoaded(); },
        [this](double progress) { updateProgress(progress * FILES_SHARE); });
}

void Scene::updateBackground() {
    if (!mBackgroundQuad)
        mBackgroundQuad = std::make_shared<Quad>(INITIAL_BACKGROUND_SIZE, INITIAL_BACKGROUND_SIZE);
    mBackgroundQuad->color = mBackgroundColor;
    mBackgroundQuad->alpha = mBackgroundAlpha;
    if (stage()) mBackgroundQuad->setSize(stageWidth(), stageHeight());

    if (alpha == 0) {
        removeChild(*mBackgroundQuad);
    } else if (mBackgroundQuad->parent() != this && alive()) {
        addChildAt(mBackgroundQuad, 0);
    }
}

void Scene::updateProgress(double progress) {
    dispatchBubbling(SceneEvent::PROGRESS, {.scene = this, .progress = progress});
}

void Scene::replaceData(SceneDataPtr data) {
    // The assignment goes through the base type, so the `SceneData` part carries over while the
    // fields that the new type adds keep their defaults.
    if (mData) *data = *mData;
    mData = std::move(data);
}

void Scene::handleFilesLoaded() {
    const Resources files = *resources;
    // The total is complete before the first texture is requested, because `handleTextureReady`
    // divides by it and compares against it.
    mTextureTotalCount =
        std::count_if(files.begin(), files.end(), std::mem_fn(&Resource::isCompressedTexture));
    for (const Resource& file : files) {
        if (!file.isCompressedTexture()) continue;
        AssetsManager::prepareTexture(file, files, whileAlive([this] { handleTextureReady(); }));
    }
    if (mTextureTotalCount > 0) return;

    updateProgress(FILES_SHARE);
    prepare();
    if (alive()) update();
}

void Scene::handleTextureReady() {
    ++mTextureCount;
    // With four textures the first one reports 0.5 + 0.5 * 1 / 4 = 0.625, and the last one 1.
    updateProgress(FILES_SHARE + (1 - FILES_SHARE) * mTextureCount / mTextureTotalCount);
    if (mTextureCount == mTextureTotalCount) setTimeout(*this, DELAY_AFTER_TEXTURES, [this] { prepare(); });
}

void Scene::prepare() {
    createChildren();
    // Set before the event, so that a listener which asks `hasChildren` gets true.
    mHasChildren = true;
    dispatchBubbling(SceneEvent::READY, {this});
}

}  // namespace kelvane
