/*
 * Moves content along one axis by the position that mMotion holds. Touches, the wheel, scroll
 * requests and the animation clock change the motion; followMotion then places the content, has
 * the subclass show the part in view, and joins or leaves the clock as movement starts or stops.
 * Requests wait for draw, which runs them after the layout because their targets may depend on it.
 */
#include "platform/controls/scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/animation_clock.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

/// How far a finger may wander, in stage units, before a press becomes a drag.
constexpr double DRAG_THRESHOLD = 8;

Microseconds now() {
    return eventLoop().clock().elapsed();
}

}  // namespace

Scroller::Scroller(Axis axis) : mAxis(axis), mContent(add<Sprite>()) {
    clipRect = Rect{};
    listen(*this, TOUCH, [this](const Touch& touch) { handleTouch(touch); });
    listen(*this, REMOVED_FROM_STAGE, [this] { liftFinger(); });
    listen(*this, WHEEL, [this](const Wheel& wheel) {
        if (!enabled || !scrollEnabled || mFinger) return;
        turnWheel(wheel.steps);
        followMotion();
    });
}

double Scroller::scrollPosition() const {
    return std::clamp(mMotion.position(), 0.0, mMotion.maxPosition());
}

void Scroller::scrollToPosition(double position, double seconds) {
    // Clamping would not stop a NaN, since comparisons with it fail.
    if (std::isfinite(position)) scrollTo([position] { return position; }, seconds);
}

void Scroller::setSize(double newWidth, double newHeight) {
    Control::setSize(newWidth, newHeight);
    clipRect = localBounds();
}

DisplayObject* Scroller::hitTest(Point local) {
    DisplayObject* hit = Control::hitTest(local);
    // While the content moves, a touch lands on the scroller and not on a child.
    return hit && mScrolling ? this : hit;
}

void Scroller::advanceTime(double seconds) {
    mMotion.advance(seconds);
    followMotion();
}

void Scroller::draw() {
    // A pending request outlives this return and waits until there is a size.
    if (viewLength() <= 0) return;
    if (isInvalid(Invalidation::Data) || isInvalid(Invalidation::Size)) {
        mMotion.setExtent(viewLength(), layOutContent());
    }
    if (const std::optional<Request> request = std::exchange(mRequest, {})) {
        mMotion.glideTo(request->target(), request->seconds);
    }
    followMotion();
}

void Scroller::scrollTo(std::function<double()> target, double seconds) {
    mRequest = {std::move(target), seconds};
    invalidate(Invalidation::Scroll);
}

void Scroller::cancelPress() {
    if (mFinger && stage()) stage()->captureTouch(mFinger->id, *this);
}

double Scroller::viewLength() const {
    return along({localBounds().width, localBounds().height});
}

void Scroller::handleTouch(const Touch& touch) {
    const double position = along(globalToLocal(touch.position));
    if (touch.phase == TouchPhase::Began && enabled && scrollEnabled && !mFinger) {
        mFinger = {touch.id, position, now()};
        // Resting content is not held yet; moveFinger does that once the finger has gone far
        // enough.
        if (mScrolling) mMotion.hold(position, now());
    } else if (mFinger && mFinger->id == touch.id) {
        if (touch.phase == TouchPhase::Moved) moveFinger(position);
        if (touch.over()) liftFinger();
    }
}

void Scroller::moveFinger(double position) {
    if (!mMotion.held()) {
        const double travel = position - mFinger->start;
        // A press at 100 that reaches 112 is held as if at 108, so the content moves by 4. The
        // hold is dated back to the press, which gives the velocity its first sample.
        if (std::abs(travel) <= DRAG_THRESHOLD) return;
        // The content follows from the threshold on, so that it does not start with a jump.
        mMotion.hold(mFinger->start + std::copysign(DRAG_THRESHOLD, travel), mFinger->since);
        cancelPress();
    }
    mMotion.drag(position, now());
    followMotion();
}

void Scroller::liftFinger() {
    mFinger.reset();
    // Does nothing unless the motion was held. If the content comes to rest here, the next
    // advanceTime notices it through followMotion and reports the end.
    mMotion.release(now());
}

void Scroller::followMotion() {
    validate();  // Content that has changed is laid out before it is shown.
    if (!alive() || viewLength() <= 0) return;

    const double position = mMotion.position();
    (mAxis == Axis::Horizontal ? mContent->x : mContent->y) = -position;
    showContent(position, position + viewLength());

    const bool moving = !mMotion.resting();
    // The flag changes before the event goes out, so a listener that asks scrolling() gets the new
    // answer.
    if (std::exchange(mScrolling, moving) == moving) return;
    if (mScrolling) {
        animationClock().add(*this);
    } else {
        animationClock().remove(*this);
    }
    dispatchEvent(mScrolling ? SCROLL_START : SCROLL_COMPLETE);
}

}  // namespace platform
