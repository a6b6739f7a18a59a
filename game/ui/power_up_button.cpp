/*
 * Lays a count badge over a button and switches the two on or off together. The count lives in
 * `mCount`, so it can be set before `init` has made the badge, which then shows it.
 */
#include "game/ui/power_up_button.h"

#include <cmath>

#include "game/config/config.h"
#include "game/ui/theme.h"

namespace ol {

namespace {

constexpr double ALPHA_WHEN_ENABLED = 0.999;
constexpr double ALPHA_WHEN_DISABLED = 0.5;

}  // namespace

std::shared_ptr<Button> addBadge(Sprite& parent) {
    auto badge = parent.add<Button>(commonTexture("badge"), "0");
    badge->label().setFontName(Config::FONT);
    badge->label().fontSize = points(12);
    badge->label().color = WHITE;
    badge->label().wordWrap = false;
    badge->setTextPadding(points(2), points(2));
    return badge;
}

void PowerUpButton::setCount(double count) {
    mCount = count;
    // Halves round away from zero: 2.5 reads "3", while `count` still returns 2.5.
    if (mBadge) mBadge->setText(std::to_string(std::llround(count)));
}

void PowerUpButton::enable() {
    touchable = true;
    alpha = ALPHA_WHEN_ENABLED;
}

void PowerUpButton::disable() {
    touchable = false;
    alpha = ALPHA_WHEN_DISABLED;
}

void PowerUpButton::init() {
    mButton = add<CustomButton>("", mType);
    mBadge = addBadge(*this);
    // The badge is a button itself, and would take the presses on the corner it covers.
    mBadge->touchable = false;
    mBadge->x = mButton->width() - mBadge->width();
    setCount(mCount);
}

}  // namespace ol
