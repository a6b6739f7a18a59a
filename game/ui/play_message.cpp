/*
 * Runs a message through a fixed sequence: the text zooms in while the shade fades up, a short
 * pause, the score if there is one, the hold, then all is hidden and the caller is told. Each
 * stage starts the next from its callback. The parts made in `init` are shared by all messages, so
 * one should end before the next begins.
 */
#include "game/ui/play_message.h"

#include <algorithm>
#include <array>

#include "framework/core/core_application.h"
#include "game/config/asset_names.h"
#include "game/ui/theme.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

constexpr double TEXT_HEIGHT = 130;
constexpr double TEXT_MARGIN = 10;
constexpr double SCORE_MIDDLE = 80;
constexpr double SCORE_HEIGHT = 30;
constexpr double SCORE_SIZE = 20;
constexpr double SHADE_TOP = -70;
constexpr double SHADE_HEIGHT = 180;
constexpr Color SHADE_COLOR = 0x22343D;
constexpr double SHADE_ALPHA = 0.82;

constexpr double ZOOM_SECONDS = 0.5;
constexpr double ZOOM_SCALE = 2;
constexpr Milliseconds SETTLE_TIME = 100ms;

const char* messageFont() {
    constexpr std::array<std::string_view, 6> NOT_LATIN{"ru", "jp", "ko", "kr", "zh-TW", "zh-CN"};
    // The match is exact, and a code not in the list gets `FONT_A`.
    return std::ranges::count(NOT_LATIN, CoreApplication::language) > 0 ? FONT_B : FONT_A;
}

}  // namespace

void PlayMessage::init() {
    touchable = false;
    const double middle = stageWidth() / 2;

    mShade = add<Quad>(stageWidth(), points(SHADE_HEIGHT), SHADE_COLOR);
    mShade->y = points(SHADE_TOP);

    mText = add<TextField>(stageWidth() - points(2 * TEXT_MARGIN), points(TEXT_HEIGHT), "", messageFont());
    mText->color = WHITE;
    mText->wordWrap = false;
    mText->centerPivot();
    // With the pivot in its middle, the box of 130 points reaches 65 above and 65 below this
    // sprite's `y`.
    mText->moveTo(middle, 0);

    mScoreMessage = add<AnimatedTextField>(stageWidth(), points(SCORE_HEIGHT), "", FONT_NUMBER,
                                           points(SCORE_SIZE), WHITE);
    // A score of 50 reads "+ 50".
    mScoreMessage->textTemplate = "+ %val";
    mScoreMessage->centerAt(middle, points(SCORE_MIDDLE));
    hideMessage();
}

void PlayMessage::showMessage(const Content& content, Callback ended) {
    mText->fontSize = points(content.size);
    mText->setText(content.text);
    // The text zooms about the middle of its marks, which lies over the score; a full-width mark's empty
    // half would pull it aside.
    const Rect ink = mText->inkBounds();
    // As x stays at the middle of the stage, this also centres the marks there. A text without
    // marks falls back on its box.
    mText->pivotX = (ink.empty() ? mText->localBounds() : ink).center().x;
    mText->visible = true;

    mShade->visible = content.score.has_value();
    mShade->alpha = 0;
    tween(*mShade, ZOOM_SECONDS).to(&Quad::alpha, SHADE_ALPHA);

    // Holds copies of the content and the callback, since the caller's own may be gone when the
    // timers fire.
    const Callback settled = [this, content, ended = std::move(ended)] {
        if (content.score) showScore(*content.score);
        // Counts from the end of zoom and pause: a hold of 800 ms hides the message about 1.4
        // seconds after the call.
        setTimeout(*this, content.hold, [this, ended] {
            // Must come before `ended`, which may show the next message at once and would have it
            // hidden again.
            hideMessage();
            ended();
        });
    };
    tween(*mText, ZOOM_SECONDS)
        .from(&TextField::alpha, 0)
        .from(&TextField::scaleX, ZOOM_SCALE)
        .from(&TextField::scaleY, ZOOM_SCALE)
        .onComplete([this, settled] { setTimeout(*this, SETTLE_TIME, settled); });
}

void PlayMessage::showScore(int score) {
    mScoreMessage->visible = true;
    // The field is reused and still holds the last score, so it goes back to 0 first.
    mScoreMessage->update(0);
    mScoreMessage->setValue(score);
}

void PlayMessage::hideMessage() {
    mShade->visible = mText->visible = mScoreMessage->visible = false;
}

}  // namespace ol
