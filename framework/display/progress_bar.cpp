/*
 * Changes the ratio at once or over time and calls redraw after each change to keep the picture in
 * step.
 */
#include "framework/display/progress_bar.h"

#include "platform/tween/tween.h"

namespace kelvane {

void ProgressBar::setRatio(double ratio) {
    killTweensOf(*this);
    mRatio = ratio;
    redraw();
}

void ProgressBar::moveRatioTo(double ratio, double seconds) {
    tween(*this, seconds).to(&ProgressBar::mRatio, ratio).onUpdate([this] { redraw(); });
}

}  // namespace kelvane
