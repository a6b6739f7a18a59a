/*
 * Sends scenes to the inner layer and overlays to the container itself, where they land above the
 * layers added earlier. `sceneContainer` must be set beforehand, as it is used unchecked.
 */
#include "framework/gpu/scene_controller.h"

#include "framework/gpu/scene_container.h"

namespace kelvane {

void SceneController::addScene(const ScenePtr& scene) {
    sceneContainer->container->addChild(scene->view().shared());
}

void SceneController::removeScene(const ScenePtr& scene) {
    sceneContainer->container->removeChild(scene->view());
}

void SceneController::addSceneOverlay(const ScenePtr& scene) {
    sceneContainer->addChild(scene->view().shared());
}

void SceneController::removeSceneOverlay(const ScenePtr& scene) {
    sceneContainer->removeChild(scene->view());
}

}  // namespace kelvane
