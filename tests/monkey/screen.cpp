/*
 * Finds what a finger could touch, in device pixels. The native stage is asked first, and the
 * game's own stage only if nothing there is hit.
 */
#include "tests/monkey/screen.h"

#include "platform/display/gpu_engine.h"

namespace test {
namespace {

const DisplayObject* objectAt(Point device) {
    if (const DisplayObject* above = nativeStage().hitTest(device)) return above;
    Stage& stage = nativeStage().engine()->stage();
    return stage.hitTest(stage.toDevice().inverted().map(device));
}

}  // namespace

Point onScreen(const DisplayObject& object, Point stagePoint) {
    // The object must be on a stage.
    return object.stage()->toDevice().map(stagePoint);
}

Point middleOf(const DisplayObject& object) {
    return onScreen(object, object.stageBounds().center());
}

bool isInReach(const DisplayObject& object) {
    const Point middle = middleOf(object);
    if (!nativeStage().viewport.contains(middle)) return false;
    const DisplayObject* touched = objectAt(middle);
    while (touched && touched != &object) touched = touched->parent();
    return touched != nullptr;
}

std::vector<std::shared_ptr<Button>> liveButtons(const TestGame& game) {
    return game.findAll<Button>([](Button& button) { return button.enabled && isInReach(button); });
}

std::string placeOf(const TestGame& game) {
    return game.overlay() ? game.overlayName() : game.sceneName();
}

}  // namespace test
