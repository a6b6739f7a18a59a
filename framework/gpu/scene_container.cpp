/*
 * Builds the layers of the GPU root and passes layout and update requests on to whatever the
 * controller currently shows. `create` must come first; until then both requests return without
 * effect.
 */
#include "framework/gpu/scene_container.h"

#include "platform/display/image.h"

namespace kelvane {

SceneContainer::SceneContainer()
    : sceneControllerClass(
          [](auto... arguments) { return std::make_shared<SceneController>(std::move(arguments)...); }) {
    // The order of adding is the drawing order: the skin lies under the scenes, and `create` later
    // slips the background in at index 0, beneath both.
    mSkinLayer = add<Sprite>();
    container = add<Sprite>();
}

void SceneContainer::create(SceneIndex index, std::string startScene, std::string loadingScene, Color bgColor,
                            const DisplayObjectPtr& backgroundSkin, Callback exitCallback) {
    sceneController = sceneControllerClass(std::move(index), std::move(startScene), std::move(loadingScene),
                                           std::move(exitCallback));
    // Needed before `start`, since the controller reaches the layers through this pointer when it
    // adds a scene.
    sceneController->sceneContainer = this;

    mBackground = std::make_shared<Quad>(stageWidth(), stageHeight(), bgColor);
    mBackground->blendMode = BlendMode::None;
    addChildAt(mBackground, 0);
    if (backgroundSkin) mSkinLayer->addChild(backgroundSkin);

    sceneController->start();
}

void SceneContainer::layout() {
    if (!sceneController) return;
    mBackground->setSize(stageWidth(), stageHeight());

    // Taking the pointer by value keeps the scene alive even if its own `layout` makes the
    // controller drop it.
    const auto layOut = [](const ScenePtr scene) {
        if (scene && scene->hasChildren()) scene->layout();
    };
    layOut(sceneController->currentScene);
    layOut(sceneController->currentOverlayScene());
}

void SceneContainer::update() {
    if (!sceneController) return;
    if (const ScenePtr scene = sceneController->currentScene) scene->update();
    if (const ScenePtr overlay = sceneController->currentOverlayScene()) overlay->update();
}

}  // namespace kelvane
