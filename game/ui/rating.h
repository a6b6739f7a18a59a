#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/ol.h"
#include "platform/display/image.h"

namespace ol {

/// A difficulty as five stars: each step of the value, from 0 on, lights half a star. Inside `ol` this name
/// hides the framework's rating prompt, which is `kelvane::Rating`.
class Rating : public BasicSprite {
public:
    static constexpr int STAR_COUNT = 5;
    static constexpr double NATURAL_SIZE = -1;

    /// Only the first `max` / 2 stars, rounded up, follow the value.
    explicit Rating(double size = NATURAL_SIZE, double max = 2 * STAR_COUNT) : mSize(size), mMax(max) {}

    /// Below 0, or not a number, it lights no star.
    double value() const { return mValue; }
    void setValue(double value);

protected:
    void init() override;

private:
    void drawStars();

    double mSize;
    double mMax;
    double mValue = -1;
    std::vector<std::shared_ptr<Image>> mStars;
};

}  // namespace ol
