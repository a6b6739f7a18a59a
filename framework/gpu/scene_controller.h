#pragma once

#include "framework/core/abstract_scene_controller.h"

namespace kelvane {

class SceneContainer;

/// Puts scenes into a container's scene layer, and overlays on top of the container.
class SceneController : public AbstractSceneController {
public:
    /// The container that owns this controller.
    SceneContainer* sceneContainer = nullptr;

    using AbstractSceneController::AbstractSceneController;

    void addScene(const ScenePtr& scene) override;
    void removeScene(const ScenePtr& scene) override;
    void addSceneOverlay(const ScenePtr& scene) override;
    void removeSceneOverlay(const ScenePtr& scene) override;
};

}  // namespace kelvane
