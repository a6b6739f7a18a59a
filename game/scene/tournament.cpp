/*
 * Lays out the weekly results under the logo: titles, the number of matches between two rules, and
 * a column each for wins and losses. `createChildren` makes the fields empty, and `layout` fills
 * them from the scene's data and places them, so it can run again at any time after that. The logo
 * comes from the base class, whose `createChildren` therefore has to run first. Leaving the scene
 * clears a flag that the application shares.
 */
#include "game/scene/tournament.h"

#include "game/app/vantrel.h"
#include "game/config/language.h"
#include "game/events/overlay_data.h"
#include "game/ui/entrance.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double GAP = 10;
/// Of the spare height, for each gap around the two rules.
constexpr double GAP_SHARE = 0.15;
constexpr double LOGO_TOP = 40;
constexpr double SUB_TITLE_HEIGHT = 20;
constexpr double SUB_TITLE_SIZE = 10;
/// The title and the two counts.
constexpr double LARGE_HEIGHT = 44;
constexpr double LARGE_SIZE = 30;
constexpr double LINE_HEIGHT = 30;
constexpr double LINE_SIZE = 20;

/// A count that the server has left out reads as 0.
std::string countText(double count) {
    return std::to_string(wholePart(count));
}

}  // namespace

void Tournament::createChildren() {
    NoticeOverlay::createChildren();
    const double textWidth = stageWidth() - 2 * points(GAP);
    mSubTitleText = addLabel(*this, textWidth, points(SUB_TITLE_HEIGHT), "", SUB_TITLE_SIZE, Palette::GREY);
    mTitleText = addLabel(*this, textWidth, points(LARGE_HEIGHT), "", LARGE_SIZE, Palette::TITLE);
    mUpperLine = addSeparator();
    // Twice the line height, since `layout` puts a caption and a count into this one field, split
    // by a line break.
    mMatchesText = addLabel(*this, textWidth, points(2 * LINE_HEIGHT), "", LINE_SIZE);
    mLowerLine = addSeparator();
    mWon = addColumn(Palette::GREEN);
    mLost = addColumn(Palette::RED);
}

std::shared_ptr<Image> Tournament::addSeparator() {
    auto line = add<Image>(commonTexture("item-renderer-line"));
    line->setWidth(stageWidth());
    return line;
}

Tournament::Column Tournament::addColumn(Color color) {
    // Half the stage less a margin on both sides: with 320 units at one to a point, 140 wide, at
    // 10 for the left column and at 170 for the right.
    const double textWidth = stageWidth() / 2 - 2 * points(GAP);
    return {.caption = addLabel(*this, textWidth, points(LINE_HEIGHT), "", LINE_SIZE, color),
            .count = addLabel(*this, textWidth, points(LARGE_HEIGHT), "", LARGE_SIZE)};
}

void Tournament::layout(bool animated) {
    NoticeOverlay::layout(animated);
    const VO_Stat& stat = dataAs<TournamentData>().stat;
    mSubTitleText->setText(Language::TOURNAMENT_SUBTITLE);
    mTitleText->setText(Language::TOURNAMENT_TITLE);
    mMatchesText->setText(Language::TOURNAMENT_MATCH_TITLE + "\n" + countText(stat.weekly_matches));
    mWon.caption->setText(Language::MULTI_RESULT_WON);
    mWon.count->setText(countText(stat.weekly_win));
    mLost.caption->setText(Language::MULTI_RESULT_LOST);
    mLost.count->setText(countText(stat.weekly_lost));

    // Placed strictly from the top down, as each position is read from the bottom of the item
    // above it.
    centerAcross(*mLogo, points(LOGO_TOP));
    centerAcross(*mSubTitleText, mLogo->bottom());
    centerAcross(*mTitleText, mSubTitleText->bottom());
    // Used four times, so the gaps take up 60 % of the spare height and the rest stays free. With
    // 100 spare units at one to a point, a gap is 10 + 15 = 25.
    const double gap = points(GAP) + spareHeight(*this) * GAP_SHARE;
    mUpperLine->y = mTitleText->bottom() + gap;
    centerAcross(*mMatchesText, mUpperLine->bottom() + gap);
    mLowerLine->y = mMatchesText->bottom() + gap;
    const double columnsTop = mLowerLine->bottom() + gap + points(GAP);
    placeColumn(mWon, 0, columnsTop);
    placeColumn(mLost, stageWidth() / 2, columnsTop);
}

void Tournament::placeColumn(const Column& column, double left, double top) {
    column.caption->moveTo(left + points(GAP), top);
    column.count->moveTo(column.caption->x, column.caption->bottom());
}

void Tournament::show() {
    riseContinueButton(MAIN_BUTTON_DELAY);
}

void Tournament::hide() {
    // Cleared before the base class acts, so that whatever its call sets off already finds the
    // tournament left. A later `dispose` merely sets the same value again.
    Vantrel::inWeeklyTournament = false;
    NoticeOverlay::hide();
}

void Tournament::dispose() {
    Vantrel::inWeeklyTournament = false;
    NoticeOverlay::dispose();
}

}  // namespace ol
