/*
 * Stacks a day's picture, ring count and day number downwards, each placed from the bottom of the
 * one before, so the picture's height decides where both labels begin. `init` builds it all once
 * from the values given to the constructor.
 */
#include "game/ui/daily_bonus_icon.h"

#include "game/config/language.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double LINE_WIDTH = 50;
constexpr double LINE_HEIGHT = 20;
constexpr double RINGS_SIZE = 8;
constexpr double DAY_SIZE = 7;

const char* iconOf(DailyBonusIcon::Highlight highlight) {
    using enum DailyBonusIcon::Highlight;
    switch (highlight) {
        case Valid: return "icon-dailybonus-valid";
        case NotValid: return "icon-dailybonus-notvalid";
        case Visited: return "icon-dailybonus-visit";
        // `Waiting` ends up here, as would a value without a case of its own.
        default: return "icon-dailybonus-wait";
    }
}

}  // namespace

void DailyBonusIcon::init() {
    const auto icon = add<Image>(commonTexture(iconOf(mHighlight)));
    const auto rings = addLabel(*this, points(LINE_WIDTH), points(LINE_HEIGHT),
                                std::to_string(mBonus) + " RINGS", RINGS_SIZE, BLACK);
    rings->y = icon->bottom();
    const auto day = addLabel(*this, points(LINE_WIDTH), points(LINE_HEIGHT),
                              Language::DAY + " " + std::to_string(mDay), DAY_SIZE);
    day->vAlign = VAlign::Top;
    day->y = rings->bottom();
}

}  // namespace ol
