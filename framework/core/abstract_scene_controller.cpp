/*
 * Switches between scenes, driven by the events that the scenes send, with one overlay and one
 * loading scene on top. `gotoScene` just records a request; `createRequestedScene` builds the
 * scene, at once for the first request and otherwise after the current scene has hidden. A scene
 * goes from `Arriving` through READY and SHOW_COMPLETE to `Shown`, and from `Hiding` through
 * HIDE_COMPLETE to its successor. Scene code can call back into the controller at many of these
 * steps, so state is set before scenes are called, and local copies keep them alive.
 */
#include "framework/core/abstract_scene_controller.h"

#include "framework/utils/log.h"
#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"

namespace kelvane {

namespace {

constexpr std::string_view CLASS_NAME = "kelvane.core::AbstractSceneController";

using Self = AbstractSceneController;

// Writes the name into the caller's own data object, or into a new one. The result is never null,
// so a request without data means that none has been made yet.
SceneDataPtr named(SceneDataPtr data, const std::string& name) {
    if (!data) data = std::make_shared<SceneData>();
    data->name = name;
    return data;
}

}  // namespace

AbstractSceneController::AbstractSceneController(SceneIndex index, std::string startScene,
                                                 std::string loadingScene, Callback exitCallback)
    : mIndex(std::move(index)),
      mStartSceneName(std::move(startScene)),
      mLoadingSceneName(std::move(loadingScene)),
      mExitCallback(std::move(exitCallback)) {}

void AbstractSceneController::start() {
    gotoScene(mStartSceneName, nullptr, false);
}

void AbstractSceneController::gotoScene(const std::string& name, SceneDataPtr data, bool loading) {
    // A second request for the same name is dropped, even when it brings other data.
    if (mLatestRequest.data && mLatestRequest.name == name) return;
    // `entry` throws for an unknown name, and does so before any state has changed. A `loading`
    // value in the index overrides the caller's.
    loading = entry(name).loading.value_or(loading);

    mLastRequest = std::exchange(mLatestRequest, Request{name, named(std::move(data), name), loading});
    // Cleared when the requested scene is built. If B and then C are requested while A is
    // arriving, A is shown first, then hidden, and only C is built.
    mSwitchPending = true;
    logRequest("gotoScene:");

    if (mPhase == Phase::NoScene) {
        // Shown here whatever `loading` says, as there is no scene on the stage yet.
        showLoading();
        createRequestedScene();
    } else {
        // Does nothing unless the scene is `Shown`. While it arrives,
        // `handleShowAnimationComplete` picks the request up later; while it hides, the next scene
        // is built from the latest request anyway.
        hideForPendingSwitch();
    }
}

void AbstractSceneController::showOverlayScene(const std::string& name, SceneDataPtr data,
                                               OverlayCallback callback) {
    data = named(std::move(data), name);
    // Built before the old overlay is touched, so an unknown name throws and leaves that one in
    // place.
    const ScenePtr overlay = construct(name, data);
    if (!callback) callback = data->callback;
    // When no callback is given, one left by a replaced overlay stays and is called when this
    // overlay is removed.
    if (callback) mRemovalCallback = std::move(callback);

    if (const ScenePtr replaced = std::exchange(mOverlay, overlay)) {
        removeSceneOverlay(replaced);
        replaced->view().dispose();
    }
    setCurrentSceneVisible(false);

    hear(*overlay, SceneEvent::SWITCH, &Self::handleSwitchScene);
    hear(*overlay, SceneEvent::ADD_OVERLAY, &Self::handleAddOverlay);
    hear(*overlay, SceneEvent::REMOVE_OVERLAY, &Self::handleRemoveOverlay);
    hear(*overlay, SceneEvent::READY, &Self::handleOverlayReady);
    hear(*overlay, SceneEvent::BACK, &Self::handleBackScene);
    // Added last, with the listeners in place, so that no event sent while adding is missed.
    addSceneOverlay(overlay);
}

void AbstractSceneController::removeOverlayScene(const SceneDataPtr& data) {
    // Given up first, so that the callback may open or remove an overlay without touching this one.
    const ScenePtr overlay = std::exchange(mOverlay, nullptr);
    if (!overlay) return;

    overlay->view().removeEventListeners(*this);
    if (const OverlayCallback callback = std::exchange(mRemovalCallback, nullptr)) callback(data);

    overlay->hide();
    removeSceneOverlay(overlay);
    destroyScene(overlay);
    // The callback may have opened another overlay; the scene beneath then stays hidden.
    if (!mOverlay) setCurrentSceneVisible(true);
}

void AbstractSceneController::back() {
    if (mLoading || !currentScene) return;

    const ScenePtr scene = currentScene;
    std::string action = entry(scene->name()).backAction;
    // An action in the scene's own data takes precedence over the one in the index.
    if (scene->data() && !scene->data()->sceneAction.empty()) action = scene->data()->sceneAction;

    // The order matters: pause and resume come even before an open overlay, an overlay is closed
    // before an exit or a switch, and the last request is used only when the action is empty.
    if (action == BackAction::PAUSE) {
        scene->pause();
    } else if (action == BackAction::RESUME) {
        scene->resume();
    } else if (mOverlay) {
        removeOverlayScene();
    } else if (action == BackAction::EXIT) {
        if (mExitCallback) mExitCallback();
    } else if (!action.empty()) {
        gotoScene(action);
    } else if (const Request last = mLastRequest; last.data) {
        // `last` is a copy, since `gotoScene` overwrites `mLastRequest`. After A and then B, going
        // back requests A and makes B the last request, so going back again from A returns to B.
        gotoScene(last.name, last.data);
    }
}

void AbstractSceneController::handleProgress(const SceneEvent& event) {
    const SceneUpdate report{event.progress};
    if (mLoadingScene) mLoadingScene->update(&report);
}

void AbstractSceneController::handleReady(const SceneEvent& event) {
    const ScenePtr scene = currentScene;
    // A scene that has been replaced in the meantime must not be shown.
    if (event.scene != scene.get()) return;

    scene->view().removeEventListener(SceneEvent::READY, *this);
    hear(*scene, SceneEvent::SHOW, &Self::handleShow);
    hear(*scene, SceneEvent::SHOW_COMPLETE, &Self::handleShowAnimationComplete);
    hear(*scene, SceneEvent::ADD_OVERLAY, &Self::handleAddOverlay);
    scene->prepareShow();

    // A scene may leave as soon as it is shown, and the loading overlay is then its successor's.
    if (scene == currentScene) removeLoading();
}

void AbstractSceneController::handleShowAnimationComplete(const SceneEvent&) {
    IScene& scene = *currentScene;
    scene.view().removeEventListener(SceneEvent::SHOW, *this);
    scene.view().removeEventListener(SceneEvent::SHOW_COMPLETE, *this);
    // Heard only from now on, so a scene cannot switch or go back through its events before its
    // show animation is complete.
    hear(scene, SceneEvent::HIDE, &Self::handleHide);
    hear(scene, SceneEvent::HIDE_COMPLETE, &Self::handleHideAnimationComplete);
    hear(scene, SceneEvent::SWITCH, &Self::handleSwitchScene);
    hear(scene, SceneEvent::BACK, &Self::handleBackScene);
    mPhase = Phase::Shown;

    // Not at once: the scene is still inside its own `show`.
    if (mSwitchPending) post(*this, [this] { hideForPendingSwitch(); });
}

void AbstractSceneController::handleHideAnimationComplete(const SceneEvent&) {
    mPhase = Phase::Hiding;
    logRequest("handleHideAnimationComplete");
    if (mLatestRequest.loading) showLoading();
    // `currentScene` is already null while the old scene is torn down, and the exchanged pointer
    // keeps that scene alive until `destroyScene` returns.
    destroyScene(std::exchange(currentScene, nullptr));
    createRequestedScene();
}

void AbstractSceneController::handleSwitchScene(const SceneEvent& event) {
    if (!event.data || event.data->nextSceneName.empty()) return;
    // The event's data becomes the data of the next scene, and `named` writes that scene's name
    // into it.
    gotoScene(std::string(event.data->nextSceneName), event.data, event.data->loading);
}

void AbstractSceneController::handleBackScene(const SceneEvent&) {
    back();
}

void AbstractSceneController::handleAddOverlay(const SceneEvent& event) {
    // The callback is moved out of the data, so showing an overlay with the same data again does
    // not bring it back.
    showOverlayScene(std::string(event.data->name), event.data, std::exchange(event.data->callback, nullptr));
}

void AbstractSceneController::handleRemoveOverlay(const SceneEvent& event) {
    removeOverlayScene(event.data);
}

const SceneEntry& AbstractSceneController::entry(const std::string& name) const {
    const auto found = mIndex.find(name);
    // An entry without a `sceneClass` counts as undefined, which lets `construct` call it
    // unchecked.
    if (found == mIndex.end() || !found->second.sceneClass) {
        throw std::invalid_argument("No scene with name '" + name + "' defined");
    }
    return found->second;
}

ScenePtr AbstractSceneController::construct(const std::string& name, const SceneDataPtr& data) const {
    data->sceneData = std::make_shared<const SceneEntry>(entry(name));
    ScenePtr scene = data->sceneData->sceneClass(data);
    scene->setName(name);
    return scene;
}

void AbstractSceneController::createRequestedScene() {
    mPhase = Phase::Arriving;
    // Cleared before the scene is built, so that a request made from its constructor or while it
    // is added stays pending.
    mSwitchPending = false;

    // A copy, because such a request replaces `mLatestRequest` while this one is still being used.
    const Request request = mLatestRequest;
    const ScenePtr scene = currentScene = construct(request.name, request.data);
    hear(*scene, SceneEvent::PROGRESS, &Self::handleProgress);
    hear(*scene, SceneEvent::READY, &Self::handleReady);
    scene->setLastSceneName(mLastRequest.name);
    addScene(scene);
    if (scene == currentScene) scene->update();
}

void AbstractSceneController::hideForPendingSwitch() {
    if (mPhase != Phase::Shown || !mSwitchPending) return;
    // Set before `hide`, so a further request does not hide the scene twice. The local pointer is
    // needed because hiding may complete at once and destroy the current scene.
    mPhase = Phase::Hiding;
    const ScenePtr scene = currentScene;
    scene->hide();
}

void AbstractSceneController::destroyScene(const ScenePtr& scene) {
    // Done first, so that nothing the scene sends while it is torn down reaches the controller.
    scene->view().removeEventListeners(*this);
    removeScene(scene);
    scene->destroy();
}

void AbstractSceneController::handleOverlayReady(const SceneEvent& event) {
    const ScenePtr overlay = mOverlay;
    if (event.scene != overlay.get()) return;

    overlay->view().removeEventListener(SceneEvent::READY, *this);
    overlay->prepareShow();
    // The overlay may have been removed or replaced while it was being shown.
    if (overlay == mOverlay) overlay->update();
}

void AbstractSceneController::setCurrentSceneVisible(bool visible) {
    if (currentScene) currentScene->view().visible = visible;
}

void AbstractSceneController::showLoading() {
    // Blocks `back` until `removeLoading`.
    mLoading = true;
    // Built once and then reused: `removeLoading` hides it but does not destroy it.
    if (!mLoadingScene) mLoadingScene = construct(mLoadingSceneName, named(nullptr, mLoadingSceneName));
    addSceneOverlay(mLoadingScene);
    mLoadingScene->prepareShow();
}

void AbstractSceneController::removeLoading() {
    mLoading = false;
    if (!mLoadingScene) return;
    removeSceneOverlay(mLoadingScene);
    mLoadingScene->hide();
}

void AbstractSceneController::hear(IScene& scene, const EventType<SceneEvent>& type, Handler handler) {
    listen(scene.view(), type, [this, handler](const SceneEvent& event) { (this->*handler)(event); });
}

/// A scene's own data stays out of the log, since it may be personal.
void AbstractSceneController::logRequest(std::string_view message) const {
    Log::o(CLASS_NAME, message,
           Value::object({{"name", mLatestRequest.name}, {"loading", mLatestRequest.loading}}));
}

}  // namespace kelvane
