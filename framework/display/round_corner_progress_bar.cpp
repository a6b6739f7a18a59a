/*
 * Draws a background once per size and, over it, a bar whose length follows the ratio and whose
 * striped fill follows a step. Two tweens with separate owners can run side by side, one on the
 * ratio and one on the step. Both lead to redraw, which rebuilds the bar from the current values
 * of the two.
 */
#include "framework/display/round_corner_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tween.h"

namespace kelvane {

namespace {

constexpr double DEFAULT_CORNER_RADIUS = 2;
/// As a fraction of the height.
constexpr double DEFAULT_INSET = 0.1;
constexpr double BACKGROUND_ALPHA = 0.9;
/// How much rounder the background's corners are than the bar's.
constexpr double BACKGROUND_ROUNDING = 1.5;

constexpr double STRIPES_PER_WIDTH = 10;
constexpr double STRIPE_ANGLE = PI / 6;
constexpr double STRIPE_SECONDS = 1;
constexpr std::array STRIPE_EDGES{55.0 / 255, 65.0 / 255, 190.0 / 255, 200.0 / 255};

constexpr LinearGradient::Stop SHADE_START{100.0 / 255, BLACK, 0};
constexpr LinearGradient::Stop SHADE_END{128.0 / 255, BLACK, 0.3};

}  // namespace

RoundCornerProgressBar::RoundCornerProgressBar(int width, int height, Color backgroundColor,
                                               BarColors barColor, const ProgressBarOptions& options)
    : ProgressBar(backgroundColor, barColor),
      mInset(options.padding.value_or(height * DEFAULT_INSET)),
      mCornerRadius(std::min(options.cornerRadius.value_or(DEFAULT_CORNER_RADIUS), height / 2.0)),
      mBackground(add<Shape>()),
      mBar(add<Shape>()) {
    // The area must be set first, as redraw measures the bar from it.
    RoundCornerProgressBar::update(width, height);
    RoundCornerProgressBar::redraw();
}

void RoundCornerProgressBar::update(double w, double h) {
    // Centres the area on x = 0. Only the background is drawn here; the bar takes the new size at
    // its next redraw, while inset and corner radius stay as constructed.
    mArea = {-w / 2, 0, w, h};
    mBackground->clear();
    mBackground->fillRoundRect(mArea, mCornerRadius * BACKGROUND_ROUNDING / 2,
                               SolidColor{mBackgroundColor, BACKGROUND_ALPHA});
}

void RoundCornerProgressBar::start() {
    killTweensOf(mStripes);
    mStripes.step = 0;
    tween(mStripes, STRIPE_SECONDS)
        .to(&Stripes::step, 1)
        .ease(ease::linear)
        .repeat(Tween::FOREVER)
        .onUpdate([this] { redraw(); });
}

void RoundCornerProgressBar::stop() {
    // The stripes have an owner of their own, so setRatio, which ends the tweens of the bar
    // itself, leaves them running; a full stop must name both.
    killTweensOf(mStripes);
    killTweensOf(*this);
}

void RoundCornerProgressBar::setStep(double step) {
    mStripes.step = step;
    redraw();
}

void RoundCornerProgressBar::redraw() {
    const Rect track{0, 0, mArea.width - 2 * mInset, mArea.height - 2 * mInset};
    const double ends = 2 * mCornerRadius;
    // The rounded ends show even at ratio 0. With a track 196 wide and a corner radius of 2, the
    // bar is 4 wide at 0, 100 at 0.5 and 196 at 1.
    const Rect filled{0, 0, (track.width - ends) * ratio() + ends, track.height};

    mBar->clear();
    mBar->fillRoundRect(filled, mCornerRadius / 2, stripes());
    mBar->fillRoundRect(track, mCornerRadius / 2,
                        LinearGradient{{0, 0}, {0, mArea.height}, {SHADE_START, SHADE_END}});
    mBar->moveTo(mArea.x + mInset, mInset);
}

LinearGradient RoundCornerProgressBar::stripes() const {
    const double period = mArea.width / STRIPES_PER_WIDTH;
    // A step of 1 moves the pattern by one period, 20 for a width of 200, where it looks the same
    // as at 0, so the repeating tween shows no jump.
    const Point from{period * step(), 0};
    // The stripes slant, so across them they lie closer than one period along the bar.
    const Point across =
        Point{std::cos(STRIPE_ANGLE), std::sin(STRIPE_ANGLE)} * (period * std::cos(STRIPE_ANGLE));
    const auto [first, second] = mBarColor;
    return {.from = from,
            .to = from + across,
            .stops = {{STRIPE_EDGES[0], first},
                      {STRIPE_EDGES[1], second},
                      {STRIPE_EDGES[2], second},
                      {STRIPE_EDGES[3], first}},
            .repeats = true};
}

}  // namespace kelvane
