/*
 * Runs one round as a chain of callbacks. The countdown leads to `next`, which slides the old
 * board out; `loadBoard` slides the new one in, and `start` sets the clock and the board going. A
 * step ends in `finish`, called by the board update that completes the puzzle or by the timer tick
 * that reaches the limit, and its message leads back to `next`. Once no step is left, `end` hands
 * over the results, and the answer picks the next scene. `mPlaying` is true from `start` to
 * `finish`, and solving and power-ups count only then.
 */
#include "game/scene/multi_game.h"

#include "framework/events/match_event_type.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/events/vantrel_event_type.h"
#include "game/scene/round_score.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"
#include "platform/data/json.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

constexpr double PICTURE_SIZE = 40;
constexpr double TILES_MIDDLE = 70;
constexpr double BOARD_TOP = 95;
// Added to `BOARD_TOP`, so the message sits at 245 points, wherever `placeBoard` puts the board.
constexpr double MESSAGE_DROP = 150;
/// Between the counters and the buttons beneath them.
constexpr double COUNTER_GAP = 8;
/// These two are stage units, not points.
constexpr double TILE_GAP = 3;
constexpr double BOTTOM_MARGIN = 5;

constexpr int COUNTDOWN_FROM = 3;
constexpr double COUNTDOWN_SIZE = 100;
constexpr Milliseconds COUNTDOWN_HOLD = 500ms;
constexpr Milliseconds RESULT_HOLD = 1000ms;
constexpr double LARGE_MESSAGE = 70;
constexpr double MEDIUM_MESSAGE = 50;
constexpr double SMALL_MESSAGE = 30;

constexpr Milliseconds TICK = 100ms;
constexpr double MILLISECONDS_PER_HUNDREDTH = 10;
/// A solved step never records 0, which stands for a time-out.
constexpr double SHORTEST_TIME = 1;

constexpr double SLIDE_SECONDS = 0.5;
constexpr double FADE_IN_SECONDS = 1;
constexpr double FADE_OUT_SECONDS = 0.5;

/// The opponent's total, once they have played this round.
std::string opponentScoreText(const VO_Match& match, double ownIdx) {
    const auto other = match.otherSide(ownIdx);
    // Results that do not parse fall back to an empty `Value`, which has no score, so the waiting
    // text is shown.
    const std::optional<double> score = fromJson<Value>(other.results).value_or(Value())["score"].toNumber();
    return other.status == MatchStatus::WAIT && score ? std::to_string(wholePart(*score)) : Language::WAIT;
}

/// The scene fades its power-ups, so it switches their touches and leaves their opacity to the fades.
void hidePowerup(PowerUpButton& button) {
    button.touchable = false;
    tween(button, FADE_OUT_SECONDS).to(&PowerUpButton::alpha, 0);
}

void showPowerup(PowerUpButton& button, const std::string& id) {
    button.setCount(Config::ownedCount(id));
    button.touchable = button.count() > 0;
    // With none owned, the button stays faded out and deaf to touches.
    if (button.touchable) tween(button, FADE_IN_SECONDS).to(&PowerUpButton::alpha, 1);
}

}  // namespace

void MultiGame::initResources() {
    const MatchPlayData& round = dataAs<MatchPlayData>();
    mTables = round.tables;
    mMatch = round.match;
    mPlayer1 = round.player1;
    mPlayer2 = round.player2;
    for (int i = 0; i < std::ssize(mTables); ++i) {
        // Tiles are numbered from 1. `at` throws if there are fewer limits than tables, so no step
        // can start without its limit.
        mStepIcon.push_back(std::make_shared<StepIcon>(i + 1, round.timeout.at(i)));
    }
    Game::initResources();
}

void MultiGame::createChildren() {
    Game::createChildren();
    createTopBar();

    showCounters(false);
    mTextButton = mBottomContainer->add<CustomButton>("", "text");
    hearButton(*mTextButton);
    mBooster1Button = mBottomContainer->add<PowerUpButton>("bonus-double");
    mBooster2Button = mBottomContainer->add<PowerUpButton>("bonus-hints");
    for (const auto& button : {mBooster1Button, mBooster2Button}) {
        button->disable();
        button->alpha = 0;
        hearButton(*button);
    }

    mPlayMessage = add<PlayMessage>();
}

void MultiGame::createTopBar() {
    mBackButton->visible = false;
    mPlayer1Score = mTopContainer->add<PlayerScore>(PlayerSide::Own, PICTURE_SIZE);
    mPlayer1Score->setPlayer(mPlayer1);
    mPlayer2Score = mTopContainer->add<PlayerScore>(PlayerSide::Opponent, PICTURE_SIZE);
    mPlayer2Score->setPlayer(mPlayer2);
    mPlayer2Score->score().setText(opponentScoreText(*mMatch, mPlayer1->idx));

    // Offsets in tiles from the middle of the stage: three tiles get -1, 0 and 1, four get -1.5 to
    // 1.5. The cast comes before the minus, since negating the unsigned size would wrap.
    double fromMiddle = -static_cast<double>(mStepIcon.size() - 1) / 2;
    for (const auto& tile : mStepIcon) {
        mTopContainer->addChild(tile);
        tile->centerAt(stageWidth() / 2 + fromMiddle++ * (tile->width() + TILE_GAP), points(TILES_MIDDLE));
    }
}

/// The board is not touched here: a layout may come in the middle of a step.
void MultiGame::layout(bool animated) {
    Game::layout(animated);
    mPlayMessage->y = points(BOARD_TOP + MESSAGE_DROP);
    layOutBottomBar();
}

void MultiGame::layOutBottomBar() {
    const double counter = points(COUNTER_WIDTH);
    const double middleCounter = (stageWidth() - counter) / 2;
    placeCounter(*mFlowInfoTitleText, *mFlowInfoText, middleCounter - counter, 0);
    placeCounter(*mFillInfoTitleText, *mFillInfoText, middleCounter, 0);
    placeCounter(*mMoveInfoTitleText, *mMoveInfoText, middleCounter + counter, 0);

    const double top = points(COUNTER_HEIGHT + COUNTER_GAP);
    mBooster2Button->moveTo(stageWidth() - points(SCREEN_EDGE) - mBooster2Button->width(), top);
    mBooster1Button->moveTo(mBooster2Button->x - points(SCREEN_EDGE) - mBooster1Button->width(), top);
    mTextButton->moveTo(points(SCREEN_EDGE), top + (mBooster2Button->height() - mTextButton->height()) / 2);

    // The items above are placed within the container, which is then raised until the power-ups
    // end just above the stage's lower edge. `loadBoard` takes this `y` as the lower bound of the
    // board's area.
    mBottomContainer->y = stageHeight() - BOTTOM_MARGIN - mBooster2Button->bottom();
}

void MultiGame::showCounters(bool shown) {
    for (const auto& text : {mFlowInfoTitleText, mFlowInfoText, mFillInfoTitleText, mFillInfoText,
                             mMoveInfoTitleText, mMoveInfoText}) {
        text->visible = shown;
    }
}

void MultiGame::handleShowAnimationComplete() {
    countDown(COUNTDOWN_FROM);
    Game::handleShowAnimationComplete();
}

void MultiGame::countDown(int digit) {
    // From 3, the messages show 3, 2 and 1, each one's callback asking for the next; 0 shows
    // nothing and begins the first step.
    if (digit == 0) return next();
    mPlayMessage->showMessage({.text = std::to_string(digit), .size = COUNTDOWN_SIZE, .hold = COUNTDOWN_HOLD},
                              whileAlive([this, digit] { countDown(digit - 1); }));
}

void MultiGame::next() {
    hidePowerup(*mBooster1Button);
    hidePowerup(*mBooster2Button);
    if (isLastStep()) return end();

    showCounters(false);
    // `mCurrentStep` is still the index of the step to come here, as `loadBoard` raises it only
    // when it takes the table.
    mCurrentStepIcon = mStepIcon[mCurrentStep];
    mCurrentStepIcon->setStatus(StepIcon::Status::PROGRESS);
    mCurrentTime = 0;
    // Limits come in hundredths of a second and the clock counts milliseconds: 3000 becomes 30000.
    mCurrentTotalTime = mCurrentStepIcon->totalTime * MILLISECONDS_PER_HUNDREDTH;

    // Before the first step there is no old board to slide out.
    if (mCurrentStep == 0) return loadBoard();
    tween(*mGameBoard, SLIDE_SECONDS)
        .to(&Board::x, -stageWidth())
        .ease(ease::backIn)
        .onComplete(whileAlive([this] { loadBoard(); }));
}

void MultiGame::loadBoard() {
    const TablePtr& table = mTables[mCurrentStep++];
    const double top = points(TILES_MIDDLE) + mCurrentStepIcon->height();
    const BoardPlacement placement = placeBoard(table->geometry(), stageWidth(), top, mBottomContainer->y);
    // The slide out left the board beyond the left edge, so it gets its resting place before the
    // slide in from the right.
    mGameBoard->moveTo(placement.x, placement.y);
    mGameBoard->load(table, placement.cellSize);

    showCounters(true);
    // `mPlaying` is still false, so this update cannot end the step.
    handleBoardUpdate(*mGameBoard);
    tween(*mGameBoard, SLIDE_SECONDS)
        .from(&Board::x, stageWidth())
        .ease(ease::backOut)
        .onComplete(whileAlive([this] { start(); }));
}

void MultiGame::start() {
    mTopContainer->addChild(mCurrentStepIcon);
    // Double Score comes back on each step until it is used, once a round; Hints come back on
    // every step while any are owned.
    if (!mDoubleScoreUsed) showPowerup(*mBooster1Button, PowerUp::DOUBLE_SCORE);
    showPowerup(*mBooster2Button, PowerUp::HINTS);
    startTimer();
    // Set before the board starts, since `handleBoardUpdate` ignores a completed board while this
    // is false.
    mPlaying = true;
    mGameBoard->start();
}

void MultiGame::startTimer() {
    // Taken afresh for each step, so that the messages and slides since the last one are not
    // charged to the player.
    mLastTimestamp = runTime();
    mTimer = setInterval(*this, TICK, [this] { handleTimer(); });
}

void MultiGame::pauseTimer() {
    clearTimer(std::exchange(mTimer, TimerId::None));
}

/// It adds the real time since the last tick, so time spent in the background counts too.
void MultiGame::handleTimer() {
    const Milliseconds now = runTime();
    mCurrentTime += static_cast<double>((now - std::exchange(mLastTimestamp, now)).count());
    mCurrentStepIcon->setTime(mCurrentTime, mCurrentTotalTime);
    if (mCurrentTime >= mCurrentTotalTime) finish(false);
}

void MultiGame::handleBoardUpdate(Board& board) {
    Game::handleBoardUpdate(board);
    // Connecting every flow is not enough: the fill must be complete too. `finish` clears
    // `mPlaying` first, so further updates cannot end the same step twice.
    if (mPlaying && board.flowCount() == board.totalFlow() && board.fillCount() == board.totalFill()) {
        finish(true);
    }
}

void MultiGame::finish(bool solved) {
    mPlaying = false;
    pauseTimer();
    mGameBoard->end();

    StepIcon& tile = *mCurrentStepIcon;
    // The time is that of the last tick: a step solved at 1250 ms, with ticks each 100 ms, counts
    // as 1200. One solved before the first tick would have 0, and gets 1 instead. This must
    // precede the outcome below, which reads `tile.time`.
    tile.setTime(std::max(mCurrentTime, SHORTEST_TIME), mCurrentTotalTime);
    tile.setStatus(solved ? StepIcon::Status::CORRECT : StepIcon::Status::WRONG);
    // The exchange disarms Double Score, so it doubles this step alone; `mDoubleScoreUsed` stays
    // set and keeps it from being offered again.
    const StepOutcome step{.flowCount = mGameBoard->flowCount(),
                           .totalFlow = mGameBoard->totalFlow(),
                           .fillCount = mGameBoard->fillCount(),
                           .totalFill = mGameBoard->totalFill(),
                           .time = tile.time,
                           .limit = mCurrentTotalTime,
                           .solved = solved,
                           .doubled = std::exchange(mIsDoubleScore, false)};
    addStep(mResults, step);
    tile.score = step.score();

    mPlayer1Score->score().setValue(mResults.score);
    mPlayMessage->showMessage(stepMessage(solved, step.score()), whileAlive([this] { next(); }));
}

PlayMessage::Content MultiGame::stepMessage(bool solved, int score) const {
    const auto message = [score](const std::string& text, double size, double longTextSize) {
        return PlayMessage::Content{text, Config::LONG_TEXT ? longTextSize : size, RESULT_HOLD, score};
    };
    // `loadBoard` has already counted the current step, so this holds while the last one ends, and
    // its message is the same whether it was solved or not.
    if (isLastStep()) return message(Language::GAME_COMPLETED, MEDIUM_MESSAGE, SMALL_MESSAGE);
    if (solved) return message(Language::GAME_FINISH, LARGE_MESSAGE, MEDIUM_MESSAGE);
    return message(Language::GAME_TIMESUP, MEDIUM_MESSAGE, MEDIUM_MESSAGE);
}

void MultiGame::end() {
    const auto handleAnswer = [this](const MatchPtr& ended) {
        // A null answer means that the results did not get through; the player is told and goes
        // back to the hub.
        if (ended) return switchScene(SceneName::GAMEOVER_MULTI, gameOverData(ended));
        Alert::open(Language::OOPS, Language::ALERT_CONNECTION_ERROR);
        switchScene(SceneName::MAIN);
    };
    dispatchBubbling(MatchEventType::END_MATCH,
                     {.match = mMatch, .results = mResults, .callback = whileAlive(handleAnswer)});
}

void MultiGame::handleButtonTrigger(const Event<>& press) {
    const EventDispatcher* button = press.currentTarget;
    if (button == mTextButton.get()) {
        mGameBoard->setTextVisible(!mGameBoard->textVisible());
    } else if (button == mBooster1Button.get()) {
        useDoubleScore();
    } else if (button == mBooster2Button.get()) {
        useHint();
    }
}

void MultiGame::useDoubleScore() {
    if (!mPlaying || mDoubleScoreUsed || Config::ownedCount(PowerUp::DOUBLE_SCORE) == 0) return;
    mCurrentStepIcon->powerup();
    // `finish` reads the flag when the step ends, so the whole step's score is doubled however
    // late the press comes.
    mIsDoubleScore = mDoubleScoreUsed = true;
    consume(*mBooster1Button, PowerUp::DOUBLE_SCORE);
}

void MultiGame::useHint() {
    if (!mPlaying || Config::ownedCount(PowerUp::HINTS) == 0) return;
    // When the board reports that it showed no hint, nothing is used up and the button stays.
    if (mGameBoard->showHints()) consume(*mBooster2Button, PowerUp::HINTS);
}

void MultiGame::consume(PowerUpButton& button, const std::string& id) {
    // The stock is read before the event that reports the use, so the one taken off here cannot be
    // counted twice: 3 owned shows 2. Hiding the button then limits Hints to one use a step, until
    // `start` shows it again.
    button.setCount(Config::ownedCount(id) - 1);
    hidePowerup(button);
    dispatchBubbling(VantrelEventType::CONSUME_ITEM, {.id = id, .amount = 1});
}

}  // namespace ol
