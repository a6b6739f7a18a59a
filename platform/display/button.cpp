/*
 * Joins a face and a label into one button and turns touches into presses. handleTouch() follows a
 * single finger from its start to its end and keeps mDown up to date, which draw() reads to shrink
 * the button. A release near the button sends TRIGGERED. Changes of the face's size go through
 * setTextBounds(), so the label is laid out again with it.
 */
#include "platform/display/button.h"

namespace platform {

namespace {

constexpr double SCALE_WHEN_DOWN = 0.95;
/// How far, in stage units, a finger may slide off a button that it still presses.
constexpr double SLACK = 24;

}  // namespace

Button::Button(TexturePtr face, std::string text)
    : mFace(add<Image>(std::move(face))),
      mLabel(add<TextField>(mFace->width(), mFace->height(), std::move(text))),
      mTextBounds(mFace->bounds()) {
    listen(*this, TOUCH, [this](const Touch& touch) { handleTouch(touch); });
    // Forgetting the finger here means that its later release is ignored, and that the button is
    // not drawn pressed when it returns to a stage.
    listen(*this, REMOVED_FROM_STAGE, [this] {
        mFinger.reset();
        mDown = false;
    });
}

void Button::setFace(TexturePtr face) {
    const Rect before = localBounds();
    mFace->setTexture(std::move(face));
    mFace->readjustSize();
    mFace->scaleX = mFace->scaleY = 1;
    // Bounds set by hand survive a new face of the same size; a different size gives the label the
    // whole face again.
    if (localBounds() != before) setTextBounds(localBounds());
}

void Button::setTextBounds(const Rect& area) {
    mTextBounds = area;
    mLabel->moveTo(area.x + mPaddingLeft, area.y);
    mLabel->setSize(area.width - mPaddingLeft - mPaddingRight, area.height);
}

void Button::setTextPadding(double left, double right) {
    mPaddingLeft = left;
    mPaddingRight = right;
    setTextBounds(mTextBounds);
}

void Button::setSize(double newWidth, double newHeight) {
    mFace->setSize(newWidth, newHeight);
    setTextBounds(localBounds());
}

DisplayObject* Button::hitTest(Point local) {
    return DisplayObject::hitTest(local);  // NOLINT(bugprone-parent-virtual-call): its parts are not targets.
}

void Button::draw(Painter& painter) {
    if (!enabled) {
        painter.state.alpha *= alphaWhenDisabled;
    } else if (mDown) {
        // The shift keeps the centre still: on a face 100 wide, 50 scales to 47.5, and the shift
        // of 2.5 brings it back to 50.
        const Point shift = localBounds().center() * (1 - SCALE_WHEN_DOWN);
        painter.state.transform =
            painter.state.transform * Matrix{SCALE_WHEN_DOWN, 0, 0, SCALE_WHEN_DOWN, shift.x, shift.y};
    }
    Sprite::draw(painter);
}

void Button::handleTouch(const Touch& touch) {
    // A second finger is ignored while the first is held.
    if (touch.phase == TouchPhase::Began && enabled && !mFinger) mFinger = touch.id;
    if (mFinger != touch.id) return;

    const bool near = stageBounds().inflated(SLACK).contains(touch.position);
    mDown = near && !touch.over();
    if (!touch.over()) return;

    mFinger.reset();
    // A button that was hidden or switched off under the finger has withdrawn its offer.
    bool offered = enabled;
    // Each object holds these flags for itself alone, so a hidden or untouchable ancestor has to
    // be looked for up to the top.
    for (const DisplayObject* object = this; object; object = object->parent()) {
        offered = offered && object->visible && object->touchable;
    }
    if (touch.phase == TouchPhase::Ended && near && offered) dispatchBubbling(TRIGGERED);
}

}  // namespace platform
