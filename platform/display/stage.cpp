/*
 * Follows each finger from its press to its end and sends its reports into the display tree. A
 * press stores the chain of objects from the touched one upwards; later reports go to the first
 * link still on this stage. captureTouch() replaces that chain, and wheel input is aimed afresh
 * each time.
 */
#include "platform/display/stage.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<std::weak_ptr<DisplayObject>> chainFrom(DisplayObject& object) {
    std::vector<std::weak_ptr<DisplayObject>> chain;
    // Stops before the object without a parent, so the stage itself is not in the chain.
    for (DisplayObject* link = &object; link->parent(); link = link->parent())
        chain.push_back(link->shared());
    return chain;
}

}  // namespace

Stage::Stage() {
    mIsStage = true;
}

Matrix Stage::toDevice() const {
    return Matrix::mapping({0, 0, stageWidth, stageHeight}, viewport);
}

void Stage::captureTouch(int id, DisplayObject& captor) {
    Finger* finger = findFinger(id);
    if (!finger) return;

    // The new chain is in place before anyone hears the cancellation, and `finger` is not used
    // after that, since a listener may change mFingers.
    const auto losers = std::exchange(finger->chain, chainFrom(captor));
    Touch cancelled{id, TouchPhase::Cancelled, finger->position};
    for (const auto& link : losers) {
        const DisplayObjectPtr loser = link.lock();
        // With the chain button, row, list, a capture by the list cancels the button and the row,
        // and ends here.
        if (loser.get() == &captor) break;
        if (!loser) continue;
        cancelled.target = loser.get();
        loser->dispatchEvent(TOUCH, cancelled);
    }
}

bool Stage::handleTouch(int id, TouchPhase phase, Point device) {
    if (phase == TouchPhase::Began) {
        handleTouch(id, TouchPhase::Cancelled, device);  // In case the host lost this finger's end.
        DisplayObject* touched = objectAt(device);
        if (!touched) return false;
        mFingers.push_back({.id = id, .chain = chainFrom(*touched)});
    }

    Finger* finger = findFinger(id);
    if (!finger) return false;
    // A cancelled finger keeps its last position, as cancelTouches() has none to give.
    if (phase != TouchPhase::Cancelled) finger->position = toDevice().inverted().map(device);

    const DisplayObjectPtr target = targetOf(*finger);
    const Touch touch{id, phase, finger->position, target.get()};
    // Erased before the dispatch, so listeners find the finger gone. `finger` dangles from here
    // on; the touch holds copies.
    if (touch.over()) std::erase_if(mFingers, [id](const Finger& other) { return other.id == id; });
    if (target) target->dispatchBubbling(TOUCH, touch);
    return true;
}

bool Stage::handleWheel(Point device, Point steps) {
    DisplayObject* target = objectAt(device);
    if (target) target->dispatchBubbling(WHEEL, {steps});
    return target != nullptr;
}

void Stage::cancelTouches() {
    while (!mFingers.empty()) handleTouch(mFingers.back().id, TouchPhase::Cancelled, {});
}

DisplayObject* Stage::objectAt(Point device) {
    return viewport.contains(device) ? hitTest(toDevice().inverted().map(device)) : nullptr;
}

Stage::Finger* Stage::findFinger(int id) {
    const auto finger =
        std::find_if(mFingers.begin(), mFingers.end(), [id](const Finger& other) { return other.id == id; });
    return finger == mFingers.end() ? nullptr : &*finger;
}

DisplayObjectPtr Stage::targetOf(const Finger& finger) const {
    for (const auto& link : finger.chain) {
        DisplayObjectPtr object = link.lock();
        // Skips objects that are gone or off this stage, so an ancestor takes over.
        if (object && object->stage() == this) return object;
    }
    return nullptr;
}

}  // namespace platform
