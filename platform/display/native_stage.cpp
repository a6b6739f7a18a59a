/*
 * Passes what the host reports on to the application and drives the two steps of a frame. Touches
 * and wheel turns go to this stage first, and to the engine when this stage leaves them unhandled,
 * while typed text goes to the focused object alone. advanceFrame moves time on and runs the
 * requests that callBeforePaint has queued, so it belongs before paintFrame, which turns the
 * result into quads.
 */
#include "platform/display/native_stage.h"

#include "platform/display/animation_clock.h"
#include "platform/display/gpu_engine.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"

namespace platform {

NativeStage::NativeStage() {
    resize(capabilities().screenResolutionX, capabilities().screenResolutionY);
}

NativeStage::~NativeStage() = default;

void NativeStage::setEngine(std::shared_ptr<GpuEngine> engine) {
    mEngine = std::move(engine);
    post(*mEngine, [this] { contextRestored(); });
}

DisplayObjectPtr NativeStage::focus() const {
    DisplayObjectPtr object = mFocus.lock();
    // An object that has left the stage counts as unfocused, though mFocus may still refer to it.
    return object && object->stage() ? object : nullptr;
}

void NativeStage::setFocus(DisplayObject* object) {
    // Read from mFocus and not through focus(), so that an object already off the stage still
    // hears FOCUS_OUT. The new focus is stored before that event, so a listener that asks for it
    // gets the new one.
    const DisplayObjectPtr previous = mFocus.lock();
    if (previous.get() == object) return;
    mFocus = object ? object->shared() : nullptr;
    if (previous) previous->dispatchEvent(FOCUS_OUT);
}

void NativeStage::callBeforePaint(const Owner& owner, Callback callback) {
    mBeforePaint.push_back({owner, std::move(callback)});
}

void NativeStage::resize(double width, double height) {
    stageWidth = width;
    stageHeight = height;
    viewport = {0, 0, width, height};
    dispatchEvent(RESIZE);
}

void NativeStage::rotate(std::string orientation) {
    const std::string before = std::exchange(mOrientation, std::move(orientation));
    dispatchEvent(ORIENTATION_CHANGE, {before, mOrientation});
}

void NativeStage::setActive(bool active) {
    if (mActive == active) return;
    mActive = active;
    // Both layers drop their touches, on activation too, before listeners hear of the change.
    cancelTouches();
    if (mEngine) mEngine->stage().cancelTouches();
    dispatchEvent(active ? ACTIVATE : DEACTIVATE);
}

void NativeStage::touch(int id, TouchPhase phase, Point device) {
    if (!handleTouch(id, phase, device) && mEngine) mEngine->touch(id, phase, device);
}

void NativeStage::wheel(Point device, Point steps) {
    if (!handleWheel(device, steps) && mEngine) mEngine->stage().handleWheel(device, steps);
}

void NativeStage::pressKey(Key key) {
    // Owning copies, so that a listener may add or remove children during the loop. A focused
    // direct child is already among them and is not added twice.
    std::vector<DisplayObjectPtr> receivers(children().rbegin(), children().rend());
    if (const DisplayObjectPtr focused = focus(); focused && focused->parent() != this) {
        receivers.push_back(focused);
    }
    receivers.push_back(shared());

    const KeyPress press{key};
    for (const auto& receiver : receivers) {
        receiver->dispatchEvent(KEY_DOWN, press);
        if (press.defaultPrevented) return;
    }
    if (key == Key::Back) Runtime::current().exit();
}

void NativeStage::enterText(const std::string& text) {
    if (const DisplayObjectPtr focused = focus()) focused->dispatchEvent(TEXT_INPUT, text);
}

void NativeStage::composeText(const std::string& text) {
    if (const DisplayObjectPtr focused = focus()) focused->dispatchEvent(TEXT_COMPOSITION, text);
}

void NativeStage::contextRestored() {
    if (!mEngine) return;
    mEngine->handleContextCreated();
    dispatchEvent(CONTEXT_CREATED);
}

void NativeStage::advanceFrame() {
    advanceTweens();
    if (!mEngine || mEngine->started()) animationClock().advance();
    // A callback may queue another, which still runs in this frame. The list is emptied before its
    // requests run, so that adding to it does not disturb the iteration; a callback that queues
    // itself every time would keep this loop from ending.
    while (!mBeforePaint.empty()) {
        for (const Request& request : std::exchange(mBeforePaint, {}))
            request.owner.ifAlive(request.callback);
    }
}

void NativeStage::paintFrame(Painter& painter, const Rect& area) {
    painter.begin(Matrix::mapping(viewport, area), area);
    // Later quads cover earlier ones, so the engine's layer goes first.
    if (mEngine) mEngine->paint(painter);
    painter.paint(*this);
}

NativeStage& nativeStage() {
    return perRun<NativeStage>();
}

}  // namespace platform
