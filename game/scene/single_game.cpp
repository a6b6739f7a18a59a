/*
 * Runs the single-player puzzle scene. `show` prepares the title, buttons and record through
 * `enterPuzzle`, and the board starts once the show animation is over; a move to another puzzle
 * repeats both steps on the same board. Board updates lead to `completePuzzle`, which stores the
 * result and opens a dialog whose answer replays, moves on or leaves. The `PackageVisit` in the
 * scene's data holds the current place and table, and nearly every method reads them from there,
 * so it has to move before the screen is refreshed.
 */
#include "game/scene/single_game.h"

#include "framework/events/game_event_type.h"
#include "framework/utils/string_util.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"
#include "platform/runtime/trace.h"

namespace ol {
namespace {

constexpr double TITLE_SIZE = 16;

}  // namespace

/// The trace shows the solution of the puzzle that the scene opens with.
void SingleGame::initResources() {
    Game::initResources();
    visit().table->printFlow(trace);
}

void SingleGame::createChildren() {
    Game::createChildren();

    mTitleText = addLabel(*mTopContainer, 0, 0, "", TITLE_SIZE, Palette::TITLE);
    mTitleText->wordWrap = false;
    mPrevButton = addButton(*mTopContainer, "prev");
    mHelpButton = addButton(*mTopContainer, "square-help");
    mHelpButton->visible = false;
    mNextButton = addButton(*mTopContainer, "next");
    mResetButton = addButton(*mTopContainer, "reload");

    mBestInfoTitleText = addCounterCaption();
    mBestInfoText = addCounterValue();
    mTextButton = addButton(*mBottomContainer, "text");
    mHintsButton = mBottomContainer->add<PowerUpButton>("hints-single");
    hearButton(*mHintsButton);
    // Comes last, since it writes the number of owned hints on the button made just above.
    update();
}

std::shared_ptr<CustomButton> SingleGame::addButton(Sprite& bar, const std::string& type) {
    auto button = bar.add<CustomButton>("", type);
    hearButton(*button);
    return button;
}

void SingleGame::layout(bool animated) {
    Game::layout(animated);
    mTitleText->setText(visit().title());
    mBestInfoTitleText->setText(Language::GAME_INFO_BEST);
    layOutTopBar();
    layOutBottomBar();
}

// The previous and help buttons share one spot, because `enterPuzzle` shows exactly one of them.
// The reset button is placed before the next button, which is measured from it.
void SingleGame::layOutTopBar() {
    const double top = mBackButton->y;
    mPrevButton->moveTo(mBackButton->right(), top);
    mHelpButton->moveTo(mPrevButton->x, top);
    mResetButton->moveTo(stageWidth() - points(SCREEN_EDGE) - mResetButton->width(), top);
    mNextButton->moveTo(mResetButton->x - mNextButton->width(), top);

    mTitleText->moveTo(mPrevButton->right(), 0);
    // The title starts at 0 and is as high as the button plus the same margin above and below.
    // With a top of 5 and a button of 30 it is 40 high, so both have their middle at 20.
    mTitleText->setSize(mNextButton->x - mTitleText->x, mBackButton->bottom() + top);
}

// The counters form two rows of two that meet in the middle of the stage: moves and best above,
// flows and fill below. The side buttons are centred on the line between the rows.
void SingleGame::layOutBottomBar() {
    const double middle = stageWidth() / 2;
    const double left = middle - points(COUNTER_WIDTH);
    const double secondRow = points(COUNTER_HEIGHT);
    placeCounter(*mMoveInfoTitleText, *mMoveInfoText, left, 0);
    placeCounter(*mBestInfoTitleText, *mBestInfoText, middle, 0);
    placeCounter(*mFlowInfoTitleText, *mFlowInfoText, left, secondRow);
    placeCounter(*mFillInfoTitleText, *mFillInfoText, middle, secondRow);

    const double buttonInset = points(SCREEN_EDGE) + mTextButton->width() / 2;
    mTextButton->centerAt(buttonInset, secondRow);
    mHintsButton->centerAt(stageWidth() - buttonInset, secondRow);
    mBottomContainer->y = stageHeight() - points(2 * COUNTER_HEIGHT + SCREEN_EDGE);
}

void SingleGame::update(const SceneUpdate* /*data*/) {
    // The button does not exist until `createChildren` has made it.
    if (mHintsButton) mHintsButton->setCount(Config::ownedCount(PowerUp::HINTS));
}

void SingleGame::show() {
    // The puzzle's title, buttons and record are set before the base class shows the scene.
    enterPuzzle();
    Game::show();
}

void SingleGame::handleShowAnimationComplete() {
    startPuzzle();
    Game::handleShowAnimationComplete();
}

void SingleGame::hide() {
    // The dialog is closed with the scene, so it does not stay open over the next one.
    AlertGameComplete::close();
    Game::hide();
}

// Brings everything but the board to the visit's current place. It runs when the scene is shown
// and after each move, but not on a replay.
void SingleGame::enterPuzzle() {
    const LevelPlace level = visit().place;
    mPrevButton->visible = visit().before(level).has_value();
    mHelpButton->visible = !mPrevButton->visible;
    mTitleText->setText(visit().title());

    results().markOpened(level.packIndex, level.puzzleIndex);
    // Must be read before a completion is recorded, since there is a best result from then on.
    // Replays leave it as it is, so completing a new puzzle a second time uploads again.
    mNewGame = !record().hasBest();
    showRecord();
}

void SingleGame::showRecord() {
    const PuzzleResult result = record();
    mBestInfoText->setText(result.hasBest() ? std::to_string(result.bestMoveCount) : "-");
    const std::optional<LevelPlace> next = visit().after(visit().place);
    // A finished puzzle shows the button even when nothing follows it: on the last one, it leads
    // to the package list.
    mNextButton->visible = result.finish || (next && visit().isOpen(*next, results()));
}

PuzzleResult SingleGame::record() {
    const auto [packIndex, puzzleIndex] = visit().place;
    return results().find(packIndex, puzzleIndex).value_or(PuzzleResult{});
}

// Fits the board between the bottom of the next button and the top of the bottom bar, so the
// layout must have been done.
void SingleGame::startPuzzle() {
    const TablePtr& table = visit().table;
    const BoardPlacement placement =
        placeBoard(table->geometry(), stageWidth(), mNextButton->bottom(), mBottomContainer->y);
    mGameBoard->moveTo(placement.x, placement.y);
    mGameBoard->load(table, placement.cellSize);
    // Writes the counters of the newly loaded puzzle before play begins.
    handleBoardUpdate(*mGameBoard);
    mGameBoard->start();
}

void SingleGame::handleBoardUpdate(Board& board) {
    Game::handleBoardUpdate(board);
    // A full board does not count while a line is still being drawn: with 25 of 25 cells filled,
    // the puzzle is complete only once the drawing has stopped.
    if (board.started() && !board.drawing() && board.fillCount() == board.totalFill()) completePuzzle();
}

void SingleGame::completePuzzle() {
    // The counters are copied while the board is still in play, before `end` is called on it.
    const PuzzleResult counters{.flowCount = mGameBoard->flowCount(),
                                .fillCount = mGameBoard->fillCount(),
                                .moveCount = mGameBoard->moveCount(),
                                .totalFlow = mGameBoard->totalFlow(),
                                .totalFill = mGameBoard->totalFill()};
    mGameBoard->end();
    const auto [packIndex, puzzleIndex] = visit().place;
    const PuzzleResult result = results().recordCompletion(packIndex, puzzleIndex, counters);
    // The new result can change the best count and make the next button appear, so both are
    // refreshed behind the dialog.
    showRecord();

    const std::string message = StringUtil::substitute(Language::SINGLE_COMPLETE_MSG,
                                                       visit().contentName(packIndex), visit().levelNumber());
    AlertGameComplete::open(Language::SINGLE_COMPLETE_TITLE, message, result,
                            whileAlive([this](AlertGameComplete::Choice choice) { handleChoice(choice); }));
    if (mNewGame) results().upload();
}

void SingleGame::moveToPuzzle(std::optional<LevelPlace> level) {
    // Takes the empty place that `before` and `after` give beyond the package's ends.
    if (!level) return switchScene(packageListScene(), visit().packageListData());
    // When the visit refuses the move, the current puzzle goes on untouched. Once it has moved,
    // the two steps below find the new place and table in it.
    if (!visit().moveTo(*level)) return;

    mGameBoard->end();
    enterPuzzle();
    startPuzzle();
}

// Spends one hint, or opens the store when none is owned. With 3 owned, the button shows 2 as soon
// as the hint starts, and one is consumed through the event.
void SingleGame::useHint() {
    const int owned = Config::ownedCount(PowerUp::HINTS);
    if (owned == 0) return dispatchBubbling(VantrelEventType::OPEN_STORE, {.type = StoreTab::Packages});

    // Disabled before the hint starts, so that a second press cannot spend another while it is
    // shown. If the board shows none, the button is enabled again and nothing is consumed.
    mHintsButton->disable();
    if (!mGameBoard->showHints(whileAlive([this] { mHintsButton->enable(); }))) return mHintsButton->enable();
    mHintsButton->setCount(owned - 1);
    dispatchBubbling(VantrelEventType::CONSUME_ITEM, {.id = PowerUp::HINTS, .amount = 1});
}

void SingleGame::handleButtonTrigger(const Event<>& press) {
    // The button is recognised by identity: `currentTarget` is the object whose listener is
    // running, whichever child was touched.
    const EventDispatcher* button = press.currentTarget;
    if (button == mBackButton.get()) {
        leaveForLevelGrid();
    } else if (button == mPrevButton.get()) {
        moveToPuzzle(visit().before(visit().place));
    } else if (button == mHelpButton.get()) {
        dispatchBubbling(VantrelEventType::OPEN_TUTORIAL);
    } else if (button == mNextButton.get()) {
        moveToPuzzle(visit().after(visit().place));
    } else if (button == mResetButton.get()) {
        replay();
    } else if (button == mTextButton.get()) {
        mGameBoard->setTextVisible(!mGameBoard->textVisible());
    } else if (button == mHintsButton.get()) {
        useHint();
    }
}

void SingleGame::handleChoice(AlertGameComplete::Choice choice) {
    using enum AlertGameComplete::Choice;
    switch (choice) {
        case Close: return leaveForLevelGrid();
        case Replay: return replay();
        case Next: return moveToPuzzle(visit().after(visit().place));
        case SocialLogin: return logInWithFacebook();
        case MoreGames:
        // These answers leave the scene as it is, with the completed board in view.
        case None: return;
    }
}

/// A board that has ended does not report its reset, so the counters are written here.
void SingleGame::replay() {
    mGameBoard->reset();
    // A board that is still in play has reported the reset itself and simply goes on.
    if (mGameBoard->started()) return;
    handleBoardUpdate(*mGameBoard);
    mGameBoard->start();
}

void SingleGame::logInWithFacebook() {
    // The scene takes no touches while the login runs, so the player cannot leave or replay in the
    // meantime.
    touchable = false;
    showActivityIndicator();
    dispatchBubbling(GameEventType::LOGIN_FACEBOOK,
                     {.callback = whileAlive([this] { switchScene(SceneName::LOGIN); })});
}

void SingleGame::leaveForLevelGrid() {
    // The same visit is handed on, so the grid can open at the page of the puzzle just played.
    switchScene(levelGridScene(), data());
}

}  // namespace ol
