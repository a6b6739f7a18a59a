#pragma once

#include "framework/core/i_scene.h"
#include "framework/events/scene_event.h"

namespace kelvane {

/// The rules of navigation: one current scene, at most one overlay above it, and a loading overlay that
/// covers the wait for the next scene. Where a scene is put on the screen is left to a subclass.
class AbstractSceneController : public Owner {
public:
    AbstractSceneController(SceneIndex index, std::string startScene, std::string loadingScene,
                            Callback exitCallback = {});

    /// Null until the first scene is made, and for a moment between two scenes.
    ScenePtr currentScene;

    const ScenePtr& currentOverlayScene() const { return mOverlay; }

    /// Goes to the start scene.
    void start();

    /// Ignores a request for the scene that was asked for last, and throws for a name that the index lacks.
    /// A scene that is still loading or showing gives way once it is shown, to the latest request.
    void gotoScene(const std::string& name, SceneDataPtr data = nullptr, bool loading = true);

    /// Replaces an overlay that is up; that one is disposed of without `hide`, `destroy` or its callback.
    /// Throws for a name that the index lacks.
    void showOverlayScene(const std::string& name, SceneDataPtr data = nullptr,
                          OverlayCallback callback = {});
    void removeOverlayScene(const SceneDataPtr& data = nullptr);

    /// Carries out the current scene's back action; nothing while the loading overlay is up.
    void back();

    virtual void addScene(const ScenePtr& /*scene*/) {}
    virtual void removeScene(const ScenePtr& /*scene*/) {}
    virtual void addSceneOverlay(const ScenePtr& /*scene*/) {}
    virtual void removeSceneOverlay(const ScenePtr& /*scene*/) {}

protected:
    virtual void handleProgress(const SceneEvent& event);
    virtual void handleReady(const SceneEvent& event);
    virtual void handleShow(const SceneEvent& /*event*/) {}
    virtual void handleHide(const SceneEvent& /*event*/) {}
    virtual void handleShowAnimationComplete(const SceneEvent& event);
    virtual void handleHideAnimationComplete(const SceneEvent& event);
    virtual void handleSwitchScene(const SceneEvent& event);
    virtual void handleBackScene(const SceneEvent& event);
    virtual void handleAddOverlay(const SceneEvent& event);
    virtual void handleRemoveOverlay(const SceneEvent& event);

private:
    using Handler = void (AbstractSceneController::*)(const SceneEvent&);

    enum class Phase { NoScene, Arriving, Shown, Hiding };

    /// It keeps its own name, since one data object may serve several requests.
    struct Request {
        std::string name;
        SceneDataPtr data;
        bool loading = true;
    };

    const SceneEntry& entry(const std::string& name) const;
    ScenePtr construct(const std::string& name, const SceneDataPtr& data) const;
    void createRequestedScene();
    void hideForPendingSwitch();
    void destroyScene(const ScenePtr& scene);

    void handleOverlayReady(const SceneEvent& event);
    void setCurrentSceneVisible(bool visible);

    void showLoading();
    void removeLoading();

    void hear(IScene& scene, const EventType<SceneEvent>& type, Handler handler);
    void logRequest(std::string_view message) const;

    SceneIndex mIndex;
    std::string mStartSceneName;
    std::string mLoadingSceneName;
    Callback mExitCallback;

    Phase mPhase = Phase::NoScene;
    Request mLatestRequest;
    Request mLastRequest;
    /// The scene of the latest request has not been made yet.
    bool mSwitchPending = false;

    ScenePtr mLoadingScene;
    bool mLoading = false;

    ScenePtr mOverlay;
    OverlayCallback mRemovalCallback;
};

}  // namespace kelvane
