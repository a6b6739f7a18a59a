#pragma once

#include "framework/gpu/basic_sprite.h"
#include "framework/gpu/scene_controller.h"

namespace kelvane {

/// The root of the GPU layer, which every bubbling event reaches. From the bottom up it holds the
/// background colour, the background skin, the scene layer, and the overlays and dialogs.
class SceneContainer : public BasicSprite {
public:
    using ControllerClass = std::function<std::shared_ptr<SceneController>(
        SceneIndex index, std::string startScene, std::string loadingScene, Callback exitCallback)>;

    /// Null until `create`.
    std::shared_ptr<SceneController> sceneController;
    /// The scene layer.
    std::shared_ptr<Sprite> container;
    ControllerClass sceneControllerClass;

    SceneContainer();

    /// Makes the controller and goes to the start scene.
    void create(SceneIndex index, std::string startScene, std::string loadingScene, Color bgColor = BLACK,
                const DisplayObjectPtr& backgroundSkin = nullptr, Callback exitCallback = {});

    /// Fits the background to the stage, and lays out the current scene and the overlay. One that is still
    /// loading is left out: it is laid out when it is ready.
    void layout();
    /// Updates the current scene and the overlay.
    void update();

private:
    DisplayObjectPtr mBackground;
    std::shared_ptr<Sprite> mSkinLayer;
};

}  // namespace kelvane
