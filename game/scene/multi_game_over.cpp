/*
 * Shows the results of a finished round and works out where the main button leads: a rematch,
 * another match that awaits the player, or the search for an opponent. `show` opens the panel, and
 * after a delay `showButtons` flies the buttons in, calling the base class's `show` only when the
 * menu button has landed. Both ways to another scene pass through `leaveFor`, which makes that
 * call itself if it is still due. The challenge goes out at most once, by timer or from `hide`.
 */
#include "game/scene/multi_game_over.h"

#include "framework/app/online_game_application.h"
#include "framework/connect/facebook_connect.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/entrance.h"
#include "game/ui/scene_parts.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

constexpr double SMALL_LABEL_SIZE = 10;
constexpr double BUTTON_GAP = 5;
constexpr double BOTTOM_MARGIN = 10;
constexpr double BUTTON_DEPTH = 100;

/// Both count from when the main button sets off.
constexpr double SECOND_ROW_DELAY = 0.2;
constexpr Milliseconds CHALLENGE_DELAY = 800ms;

constexpr const char* CHALLENGE_TEXT = "I have challenge you in Vantrel.";

/// The first other match of the stored list in which it is the player's turn; null when there is none.
MatchPtr findAwaitingMatch(const VO_Match& played) {
    const MatchListPtr list = CoreApplication::getProperties(MATCHES_GROUP);
    if (!list) return nullptr;
    for (const MatchPtr& match : list->matches) {
        using enum MatchStatus;
        const std::optional<MatchStatus> status = match->ownSide(OnlineGameApplication::player->idx).status;
        // The stored list may still hold the match just played, so that one is passed over. A side
        // without a status equals none of the three and is skipped too.
        if (match->idx != played.idx && (status == ACCEPT || status == PLAY || status == REMATCH))
            return match;
    }
    return nullptr;
}

}  // namespace

void MultiGameOver::createChildren() {
    mMatch = dataAs<GameOverData>().match;
    // An empty match stands in for a missing one, so the code below can read `mMatch` without a
    // null check.
    if (!mMatch) mMatch = std::make_shared<VO_Match>();

    mContinueButton = add<CustomButton>(Language::CONTINUE);
    listen(*mContinueButton, TRIGGERED, [this] { handleContinue(); });
    mMenuButton = addSmallButton("item-play");
    listen(*mMenuButton, TRIGGERED, [this] { leaveFor(SceneName::MAIN); });
    mMoreGameButton = addSmallButton("item-accept");
    listen(*mMoreGameButton, TRIGGERED, [this] { dispatchBubbling(VantrelEventType::OPEN_MOREGAME); });
    placeButtons();
    SceneWithBackground::createChildren();
}

std::shared_ptr<CustomButton> MultiGameOver::addSmallButton(std::string_view type) {
    auto button = add<CustomButton>("", type);
    button->label().fontSize = points(SMALL_LABEL_SIZE);
    return button;
}

/// Not in `layout`, which the reloaded account sets off just as the buttons fly in.
void MultiGameOver::placeButtons() {
    const double middle = stageWidth() / 2;
    const double gap = points(BUTTON_GAP);
    const double secondRow = stageHeight() - points(BOTTOM_MARGIN) - mMenuButton->height();
    centerAcross(*mContinueButton, secondRow - gap - mContinueButton->height());
    // Each small button keeps one gap from the middle, which leaves two gaps, 10 points, between
    // them.
    mMenuButton->moveTo(middle - gap - mMenuButton->width(), secondRow);
    mMoreGameButton->moveTo(middle + gap, secondRow);
}

void MultiGameOver::layout(bool /*animated*/) {
    // A layout that comes before `chooseNextStep` shows the search text, the default; `show` sets
    // the text again once the choice is made.
    mContinueButton->setText(nextStepText());
    mMenuButton->setText(Language::MULTI_RESULT_MAINMENU_BUTTON);
    mMoreGameButton->setText(Language::MAIN_BUTTON_MORE);
}

void MultiGameOver::show() {
    mContinueButton->visible = mMenuButton->visible = mMoreGameButton->visible = false;

    const PlayerPtr& own = OnlineGameApplication::player;
    mResultsPanel = add<ResultsPanel>(false);
    mResultsPanel->show(*mMatch, own, mMatch->player, mMatch->isHost(own->idx));

    chooseNextStep();
    mContinueButton->setText(nextStepText());
    delayedCall(*this, MAIN_BUTTON_DELAY, [this] { showButtons(); });
}

void MultiGameOver::chooseNextStep() {
    // One side's wish is not enough for a rematch. `mNextMatch` ends up null only together with
    // `CreateNewGame`, and `handleContinue` relies on that, as `lobbyData` reads through the
    // pointer.
    if (mMatch->host_status == MatchStatus::REMATCH && mMatch->guest_status == MatchStatus::REMATCH) {
        mNextMatch = mMatch;
        mNextStatus = NextStatus::Rematch;
    } else {
        mNextMatch = findAwaitingMatch(*mMatch);
        mNextStatus = mNextMatch ? NextStatus::Next : NextStatus::CreateNewGame;
    }
}

const std::string& MultiGameOver::nextStepText() const {
    if (mNextStatus == NextStatus::Rematch) return Language::REMATCH;
    return mNextStatus == NextStatus::Next ? Language::NEXT : Language::PLAYER_SEARCH_TITLE;
}

void MultiGameOver::showButtons() {
    dispatchBubbling(GameEventType::UPDATE_ACCOUNT);

    mContinueButton->visible = mMenuButton->visible = mMoreGameButton->visible = true;
    riseIn(*mContinueButton, 0, BUTTON_DEPTH);
    riseIn(*mMoreGameButton, SECOND_ROW_DELAY, BUTTON_DEPTH);
    riseIn(*mMenuButton, SECOND_ROW_DELAY, BUTTON_DEPTH, whileAlive([this] { SceneWithBackground::show(); }));
    setTimeout(*this, CHALLENGE_DELAY, [this] { sendChallenge(); });
}

/// A player who leaves quickly still tells the opponent.
void MultiGameOver::hide() {
    sendChallenge();
    SceneWithBackground::hide();
}

void MultiGameOver::sendChallenge() {
    // The flag is set even when there is nobody to send to, so the first call settles it. If the
    // player leaves 500 ms after the buttons set off, `hide` sends the challenge and the timer can
    // add no second one.
    if (std::exchange(mChallengeSent, true) || !mMatch->player || mMatch->player->fb_id.empty()) return;
    FacebookConnect::sendRequest(mMatch->player->fb_id, CHALLENGE_TEXT);
    // After Rematch, `mNextMatch` is this same object, so the lobby is handed the match with this
    // status.
    mMatch->challenge_status = ChallengeStatus::BY_PLAYER;
}

void MultiGameOver::handleContinue() {
    if (mNextStatus == NextStatus::CreateNewGame) return leaveFor(SceneName::PLAYER_SEARCH_MAIN);
    leaveFor(SceneName::MAIN_MULTI, lobbyData(mNextMatch));
}

void MultiGameOver::leaveFor(const std::string& scene, SceneDataPtr sceneData) {
    // The exchange empties the pointer, so a second call cannot dispose of the panel again.
    if (mResultsPanel) std::exchange(mResultsPanel, nullptr)->dispose();
    // Only a scene that is shown is heard, and a press during the fly-in must count.
    if (!ready) SceneWithBackground::show();
    switchScene(scene, std::move(sceneData));
}

}  // namespace ol
