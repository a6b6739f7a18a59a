/*
 * Draws a ring and, over it, an arc that grows with the ratio, with the percentage as text inside.
 * The constructor builds the three children once; later changes of the ratio redraw only the arc
 * and the text.
 */
#include "framework/display/circle_progress_bar.h"

#include <cmath>

namespace kelvane {

namespace {

constexpr double DEFAULT_RADIUS = 30;
constexpr double DEFAULT_THICKNESS = 5;
/// As a fraction of the room inside the ring.
constexpr double FONT_SIZE = 0.6;
/// The text stands this far left of the ring's centre.
constexpr double TEXT_SHIFT = 2;

constexpr double TWELVE_O_CLOCK = -PI / 2;
constexpr int ARC_SEGMENTS = 8;

Point polar(double distance, double angle) {
    return Point{std::cos(angle), std::sin(angle)} * distance;
}

}  // namespace

CircleProgressBar::CircleProgressBar(int /*width*/, int /*height*/, Color backgroundColor, BarColors barColor,
                                     const ProgressBarOptions& options)
    : ProgressBar(backgroundColor, barColor),
      mRadius(options.radius.value_or(DEFAULT_RADIUS)),
      mThickness(options.thickness.value_or(DEFAULT_THICKNESS)) {
    // With the default radius 30 and thickness 5 the room is 50, which gives a font size of 30.
    const double room = (mRadius - mThickness) * 2;
    mText = add<TextField>(room, room, "100", "Arial", room * FONT_SIZE, mBackgroundColor);
    mText->touchable = false;
    mText->wordWrap = false;
    mText->moveTo(-room / 2 - TEXT_SHIFT, -room / 2);

    add<Shape>()->strokeCircle({}, mRadius, mThickness, SolidColor{mBackgroundColor});
    mBar = add<Shape>();
    CircleProgressBar::redraw();
}

void CircleProgressBar::redraw() {
    const double step = ratio() * 2 * PI / ARC_SEGMENTS;
    std::vector<Curve> arc;
    for (int segment = 1; segment <= ARC_SEGMENTS; ++segment) {
        const double angle = TWELVE_O_CLOCK + step * segment;
        // Each curve's control point lies where the tangents at its two ends meet, so the pieces
        // join smoothly. At a full ring a step is 45 degrees, and the default radius 30 puts the
        // control points about 32.5 from the centre.
        arc.push_back({polar(mRadius / std::cos(step / 2), angle - step / 2), polar(mRadius, angle)});
    }

    mBar->clear();
    if (ratio() > 0)
        mBar->strokeCurves(polar(mRadius, TWELVE_O_CLOCK), arc, mThickness, SolidColor{mBarColor[0]});
    // The cast cuts off the fraction, so 0.999 reads 99.
    mText->setText(std::to_string(static_cast<int>(ratio() * 100)));
}

}  // namespace kelvane
