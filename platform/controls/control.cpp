/*
 * Gathers the changes of a control into one draw pass. Setters call `invalidate`, which books
 * `validate` before the next paint; that hands the raised flags to `draw`.
 */
#include "platform/controls/control.h"

#include "platform/display/native_stage.h"

namespace platform {

Control::Control() {
    listen(*this, ADDED_TO_STAGE, [this] {
        if (std::exchange(mInitialized, true)) return;
        initialize();
        invalidate();
    });
}

void Control::invalidate(Invalidation flag) {
    if (!mInitialized) return;
    // Only the first flag books a pass. If `validate` is called by hand before then, the booked
    // one finds no flags and returns.
    if (mFlags == 0) nativeStage().callBeforePaint(*this, [this] { validate(); });
    mFlags |= static_cast<unsigned>(flag);
}

void Control::validate() {
    if (mFlags == 0) return;
    // The flags are cleared before drawing, so one raised during `draw` books a new pass. The
    // outer pass's flags are put back afterwards, in case `draw` led to a nested `validate`.
    const unsigned outerPass = std::exchange(mFlagsOfPass, std::exchange(mFlags, 0));
    draw();
    mFlagsOfPass = outerPass;
}

void Control::setSize(double newWidth, double newHeight) {
    const Rect area{0, 0, newWidth, newHeight};
    if (mArea == area) return;
    mArea = area;
    invalidate(Invalidation::Size);
}

DisplayObject* Control::hitTest(Point local) {
    if (DisplayObject* child = enabled ? Sprite::hitTest(local) : nullptr) return child;
    return DisplayObject::hitTest(local);  // NOLINT(bugprone-parent-virtual-call): its own area counts too.
}

}  // namespace platform
