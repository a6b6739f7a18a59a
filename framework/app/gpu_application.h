#pragma once

#include "framework/core/core_application.h"
#include "framework/core/device_detection.h"
#include "framework/gpu/scene_container.h"

namespace platform {
class GpuEngine;
}

namespace kelvane {

/// The level that puts the GPU engine on the stage, makes the start-up atlases and starts the scenes.
class GpuApplication : public CoreApplication {
public:
    static constexpr std::string_view LOADING_SCENE = "loading";

    /// Null until the first GPU context exists.
    std::shared_ptr<SceneContainer> sceneContainer;
    std::string assetsDevice;
    std::string assetsResolution;
    /// The start-up atlases are made, so the container exists and the first scene may be started.
    bool assetsReady = false;
    Color backgroundColor = BLACK;
    /// Lies above the background colour and below every scene.
    DisplayObjectPtr backgroundSkin;
    std::string startSceneName = "main";
    bool sceneStarted = false;
    bool multiTouchEnabled = true;
    /// Off, the engine and the scene run on in the background.
    bool allowDeactivate = true;
    /// Repairs a lost context on iOS too.
    bool forceLostContext = false;
    std::function<std::shared_ptr<SceneContainer>()> sceneContainerClass;
    SceneIndex sceneIndex;

    /// Null until the first scene is started.
    SceneController* sceneController() const;
    ScenePtr currentScene() const;

protected:
    GpuApplication();

    void applicationReady() override;
    void updateProperty(std::string_view group, bool update) override;

    /// The first call makes the scene controller; later ones close the overlay and go to `startSceneName`.
    virtual void startScene();
    virtual void initTextures();
    /// Runs once the start-up atlases are ready, before the first scene.
    virtual void prepareStartScene() {}
    /// These two act on the overlay as well.
    virtual void updateCurrentScene();
    virtual void layoutCurrentScene();
    virtual void updateResolution();
    virtual void updateStageSize();
    /// The back action "exit".
    virtual void handleApplicationExit() {}

    void handleActivate() override;
    void handleDeactivate() override;
    void handleKeyDown(const KeyPress& press) override;
    virtual void handleContextInit();
    virtual void handleContextCreated();

    std::shared_ptr<GpuEngine> mEngine;

private:
    void applyLogicalSize();
    void handleAtlasReady(const Resource& file);
    void handleAtlasesReady();
    void handleSceneProgress(const SceneEvent& event);
    void handleSceneReady(const SceneEvent& event);

    LogicalStage mLogicalStage;
    std::size_t mAtlasesMade = 0;
    std::size_t mAtlasesToMake = 0;
    bool mAppeared = false;
    /// Watches the scene whose progress the indicator shows.
    Owner mProgressWatch;
};

}  // namespace kelvane
