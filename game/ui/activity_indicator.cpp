/*
 * Creates the shared indicator when a run first asks for it, and turns its image on the animation
 * clock.
 */
#include "game/ui/activity_indicator.h"

#include "game/ui/theme.h"
#include "platform/runtime/runtime.h"

namespace ol {

namespace {

// A fixed step, whatever time has passed: a full turn takes 180 frames.
constexpr double TURN_PER_FRAME = degreesToRadians(2);

}  // namespace

const std::shared_ptr<ActivityIndicator>& ActivityIndicator::shareInstance() {
    auto& indicator = perRun<std::shared_ptr<ActivityIndicator>>();
    if (!indicator) indicator.reset(new ActivityIndicator);
    return indicator;
}

void ActivityIndicator::advanceTime(double /*seconds*/) {
    if (mImage) mImage->rotation += TURN_PER_FRAME;
}

void ActivityIndicator::init() {
    mImage = add<Image>(commonTexture("activity-indicator"));
    // Makes the image turn about its centre instead of a corner.
    mImage->centerPivot();
}

}  // namespace ol
