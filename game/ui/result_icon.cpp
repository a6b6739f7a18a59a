/*
 * Draws the row of one game, built once in `init` from the values given to the constructor. The
 * sign of a time selects what a side shows: above zero the time itself, zero a mark for a game not
 * completed, below zero a waiting text without a mark. Both sides go through the same code, and
 * `PlayerSide` decides the edge and the alignment.
 */
#include "game/ui/result_icon.h"

#include <fmt/core.h>

#include <cmath>

#include "game/config/language.h"

namespace ol {
namespace {

constexpr double HEIGHT = 40;
constexpr double GAP = 10;
constexpr double MIDDLE_WIDTH = 48;
constexpr double NUMBER_TOP = 1.5;
constexpr double NUMBER_HEIGHT = 25;
constexpr double NUMBER_SIZE = 20;
constexpr double CAPTION_TOP = 23.5;
constexpr double CAPTION_HEIGHT = 14;
constexpr double TEXT_SIZE = 10;
constexpr double ICON_SIZE = 22;
constexpr double TIME_WIDTH = 35;
constexpr double STATE_WIDTH = 100;
constexpr double MARK_SCALE = 0.8;
constexpr double MARK_TOP = 5;

}  // namespace

// 1234 becomes 123.4, is rounded to 123 and printed as "1.23"; 5 is rounded up and gives "0.01".
std::string formatSeconds(double milliseconds) {
    // Rounded first, since the format alone sends some halves down and others up.
    return fmt::format("{:.2f}", std::round(milliseconds / 10) / 100);
}

void ResultIcon::init() {
    add<Quad>(stageWidth(), points(HEIGHT), WHITE);
    // Each strip is centred on an edge of the band, so half of its height lies outside.
    for (const double edge : {0.0, points(HEIGHT)})
        addStrip(*this, stageWidth())->centerAt(stageWidth() / 2, edge);

    const double width = points(MIDDLE_WIDTH);
    const double left = (stageWidth() - width) / 2;
    addLabel(*this, width, points(NUMBER_HEIGHT), std::to_string(mStep), NUMBER_SIZE)
        ->moveTo(left, points(NUMBER_TOP));
    addLabel(*this, width, points(CAPTION_HEIGHT), Language::GAME, TEXT_SIZE, Palette::GREY)
        ->moveTo(left, points(CAPTION_TOP));

    addOutcome(PlayerSide::Own, mTime1);
    addOutcome(PlayerSide::Opponent, mTime2);
    if (mPower1) addDoubleScoreMark(PlayerSide::Own);
    if (mPower2) addDoubleScoreMark(PlayerSide::Opponent);
}

void ResultIcon::addOutcome(PlayerSide side, double time) {
    const bool completed = time > 0;
    const bool waiting = time < 0;
    if (!waiting) {
        const auto icon =
            add<Image>(commonTexture(completed ? "timer-result-correct" : "timer-result-wrong"));
        icon->y = (points(HEIGHT) - icon->height()) / 2;
        placeFromEdge(*icon, side, GAP);
    }

    const std::string& state = waiting ? Language::MULTI_RESULT_WAIT : Language::MULTI_RESULT_NOT_COMPLETE;
    // A time gets a narrow, right-aligned field on either side. A state text is longer, so it gets
    // 100 points, may wrap and is aligned by its side.
    const auto text =
        addLabel(*this, points(completed ? TIME_WIDTH : STATE_WIDTH), points(HEIGHT),
                 completed ? formatSeconds(time) : state, TEXT_SIZE,
                 completed ? Palette::TEXT : Palette::GREY, completed ? HAlign::Right : outward(side));
    text->wordWrap = !completed;
    // The text starts 10 + 22 + 10 = 42 points from the edge even when no icon is drawn.
    placeFromEdge(*text, side, GAP + ICON_SIZE + GAP);
}

void ResultIcon::addDoubleScoreMark(PlayerSide side) {
    const auto mark = add<Image>(commonTexture("icon-powerup-double"));
    mark->scaleX = mark->scaleY = MARK_SCALE;
    // The own mark ends 10 points left of the middle and the opponent's starts 10 points right of
    // it. The width is read after the scale is set, since the own mark is moved back by it.
    const double fromMiddle = side == PlayerSide::Own ? -points(GAP) - mark->width() : points(GAP);
    mark->moveTo(stageWidth() / 2 + fromMiddle, points(MARK_TOP));
}

}  // namespace ol
