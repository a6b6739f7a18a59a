/*
 * Places the nodes of the display tree, measures them and ends them. transform() builds its matrix
 * from the public fields on each call and nothing is cached, so a changed field shows in the next
 * bounds or conversion. Global coordinates come from multiplying these matrices up the chain of
 * parents.
 */
#include "platform/display/display_object.h"

#include <cmath>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace platform {

void DisplayObject::dispose() {
    if (!alive()) return;
    // The hold comes first because the parent may own the last reference, and removal would then
    // free this object in the middle of the method. Listeners are dropped after the removal so
    // that they can still hear REMOVED_FROM_STAGE.
    eventLoop().holdUntilTurnEnds(weak_from_this().lock());
    removeFromParent();
    removeAllEventListeners();
    endLifetime();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->mParent) top = top->mParent;
    // In a detached tree the topmost node is not a stage, which gives null.
    return top->mIsStage ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

void DisplayObject::removeFromParent(bool andDispose) {
    if (andDispose) {
        dispose();
    } else if (mParent) {
        mParent->removeChild(*this);
    }
}

void DisplayObject::moveTo(double newX, double newY) {
    x = newX;
    y = newY;
}

// Moves by the difference between the centres, which works for any pivot or rotation: with the
// centre at 30 and a target of 50, x grows by 20.
void DisplayObject::centerAt(double centerX, double centerY) {
    const Point center = bounds().center();
    moveTo(x + centerX - center.x, y + centerY - center.y);
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    pivotX = center.x;
    pivotY = center.y;
}

Rect DisplayObject::bounds() const {
    return transform().mapBounds(localBounds());
}

Rect DisplayObject::stageBounds() const {
    return globalTransform().mapBounds(localBounds());
}

// The new scale replaces the old one: content 200 wide that is asked to be 50 gets a scaleX of
// 0.25. A side without extent keeps its scale, which avoids a division by zero.
void DisplayObject::setSize(double newWidth, double newHeight) {
    const Rect content = localBounds();
    if (content.width > 0) scaleX = newWidth / content.width;
    if (content.height > 0) scaleY = newHeight / content.height;
}

// Passes the present unrotated height along, so that scaleY comes out unchanged and an overriding
// setSize() still receives both sides.
void DisplayObject::setWidth(double newWidth) {
    setSize(newWidth, localBounds().height * scaleY);
}

void DisplayObject::setHeight(double newHeight) {
    setSize(localBounds().width * scaleX, newHeight);
}

Matrix DisplayObject::transform() const {
    const double cosine = rotation == 0 ? 1 : std::cos(rotation);
    const double sine = rotation == 0 ? 0 : std::sin(rotation);
    Matrix matrix{scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine};
    // The pivot is mapped while the translation is still zero, and subtracting it puts the pivot
    // on (x, y). With x 100, pivotX 10, scaleX 2 and no rotation, tx is 80, and local 10 lands on
    // 100.
    const Point pivot = matrix.map({pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Matrix DisplayObject::globalTransform() const {
    return mParent ? mParent->globalTransform() * transform() : transform();
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalTransform().map(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return globalTransform().inverted().map(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return visible && touchable && localBounds().contains(local) ? this : nullptr;
}

DisplayObjectPtr DisplayObject::shared() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

EventDispatcher* DisplayObject::eventParent() const {
    return mParent;
}

void DisplayObject::announce(bool onStage) {
    if (mAnnouncedOnStage == onStage) return;
    // Recorded before the event goes out, so a listener that causes the same announcement again
    // does not get it twice.
    mAnnouncedOnStage = onStage;
    dispatchEvent(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
}

}  // namespace platform
