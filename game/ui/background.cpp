#include "game/ui/background.h"

#include "game/ui/theme.h"
#include "platform/runtime/runtime.h"

namespace ol {

namespace {

/// There is a row at both ends of each gap.
constexpr int ROW_GAPS = 10;
constexpr int OBJECTS_PER_ROW = 2;
constexpr double OPACITY = 0.3;
constexpr double MIN_SPEED = 0.1;
constexpr double SPEED_RANGE = 3;
/// How far past the right edge an object drifts, in points, before it comes round again.
constexpr double MARGIN = 50;

double randomSpeed() {
    return MIN_SPEED + SPEED_RANGE * rng().uniform();
}

}  // namespace

const std::shared_ptr<Background>& Background::instance() {
    auto& backdrop = perRun<std::shared_ptr<Background>>();
    if (!backdrop) backdrop.reset(new Background);
    return backdrop;
}

void Background::advanceTime(double /*seconds*/) {
    if (!stage()) return;
    const double limit = stageWidth() + MARGIN * scale;
    for (Drifter& object : mObjects) {
        object.image->x += object.speed;
        if (object.image->x <= limit) continue;
        object.image->x = (rng().uniform() - 1) * stageWidth();
        object.speed = randomSpeed();
    }
}

void Background::init() {
    touchable = false;
    for (int row = 0; row <= ROW_GAPS; ++row) {
        for (int i = 0; i < OBJECTS_PER_ROW; ++i) {
            const auto image = add<Image>(commonTexture("background-object"));
            image->alpha = OPACITY;
            image->centerPivot();
            image->moveTo(rng().uniform() * stageWidth(), row * stageHeight() / ROW_GAPS);
            mObjects.push_back({image, randomSpeed()});
        }
    }
}

}  // namespace ol
