/*
 * Builds the daily bonus overlay as a column of logo, title, day tiles, subtitle and result
 * message, and brings the parts in one after another. The day count and the credit in the scene's
 * data choose the look of the tiles, and a credit above zero also decides whether the message
 * takes part. Creation makes the labels empty, layout writes the current language into them and
 * stacks the column, and show starts the timed entrance of the parts that creation made.
 */
#include "game/scene/daily_bonus.h"

#include <array>

#include "game/config/language.h"
#include "game/events/overlay_data.h"
#include "game/ui/daily_bonus_icon.h"
#include "game/ui/entrance.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

// A tile's day is its position here plus one, so 40 belongs to day 4.
constexpr std::array RINGS_BY_DAY{10, 20, 30, 40, 100};

constexpr double GAP = 10;
constexpr double LOGO_TOP = 40;
constexpr double TITLE_TOP = 70;
constexpr double LOGO_TOP_WITHOUT_BAND = 60;
constexpr double TITLE_TOP_WITHOUT_BAND = 100;
constexpr double TITLE_HEIGHT = 50;
constexpr double TITLE_SIZE = 30;
constexpr double SUB_TITLE_HEIGHT = 24;
constexpr double SUB_TITLE_SIZE = 14;
/// In stage units on every device.
constexpr double TILE_GAP = 5;

/// The seconds from one arrival to the next, and before the first.
constexpr double BEAT = 1;

// With daily_bonus 3 and credit 30, days 1 and 2 are Visited, day 3 is Valid, and days 4 and 5 are
// Waiting. With credit 0, day 3 turns NotValid.
DailyBonusIcon::Highlight highlightOf(int day, const DailyBonusData& bonus) {
    using enum DailyBonusIcon::Highlight;
    if (day < bonus.daily_bonus) return Visited;
    if (day > bonus.daily_bonus) return Waiting;
    return bonus.credit > 0 ? Valid : NotValid;
}

}  // namespace

void DailyBonus::createChildren() {
    NoticeOverlay::createChildren();
    const double textWidth = stageWidth() - 2 * points(GAP);
    mTitleText = addLabel(*this, textWidth, points(TITLE_HEIGHT), "", TITLE_SIZE, Palette::TITLE);
    createTiles();
    mSubTitleText = addLabel(*this, textWidth, points(SUB_TITLE_HEIGHT), "", SUB_TITLE_SIZE, Palette::GREY);
    mMessage = add<ResultMessage>(Language::DAILY_BONUS_MESSAGE, dataAs<DailyBonusData>().credit);
    mMessage->visible = false;
}

/// The row is centred with the gap after its last tile.
void DailyBonus::createTiles() {
    mTiles = add<Sprite>();
    int day = 0;
    double left = 0;
    for (const int rings : RINGS_BY_DAY) {
        ++day;
        const auto tile = mTiles->add<DailyBonusIcon>(day, rings, highlightOf(day, dataAs<DailyBonusData>()));
        tile->x = left;
        left = tile->right() + TILE_GAP;
    }
    // Five tiles 50 wide leave left at 275, so on a stage 320 wide the row starts at 22.5.
    mTiles->x = (stageWidth() - left) / 2;
}

void DailyBonus::layout(bool animated) {
    NoticeOverlay::layout(animated);
    mTitleText->setText(Language::DAILY_BONUS_TITLE);
    mSubTitleText->setText(Language::DAILY_BONUS_SUBTITLE);
    mMessage->setMessage(Language::DAILY_BONUS_MESSAGE);

    // Without a credit the message stays hidden, so the logo moves down 20 points and the title
    // 30.
    centerAcross(*mLogo, points(earnedRings() ? LOGO_TOP : LOGO_TOP_WITHOUT_BAND));
    centerAcross(*mTitleText, points(earnedRings() ? TITLE_TOP : TITLE_TOP_WITHOUT_BAND));
    // From here each part hangs from the bottom of the one above, so the order of these lines
    // matters.
    mTiles->y = mTitleText->bottom() + points(GAP);
    centerAcross(*mSubTitleText, mTiles->bottom() + points(GAP));
    mMessage->y = mSubTitleText->bottom() + points(GAP);
}

void DailyBonus::show() {
    // With a credit the tiles come at 1 second, the message at 2, and the subtitle and button
    // together at 3. Without one, the last two come at 2.
    double delay = BEAT;
    slideIn(*mTiles, delay);
    delay += BEAT;
    if (earnedRings()) {
        mMessage->visible = true;
        slideIn(*mMessage, delay);
        delay += BEAT;
    }
    tween(*mSubTitleText, ENTRANCE_SECONDS).from(&DisplayObject::alpha, 0).delay(delay);
    riseContinueButton(delay);
}

bool DailyBonus::earnedRings() {
    return dataAs<DailyBonusData>().credit > 0;
}

}  // namespace ol
