/*
 * Builds the view of one round: two scores at the top, a row for each game below them, and a band
 * with the outcome. `init` creates the scores and the button, so the panel must be initialized
 * before `show` fills them. `show` picks the record of each player, and `showRound` turns the
 * records into rows. While the opponent's record is absent, the rows carry only the player's own
 * times and the band is left out.
 */
#include "game/ui/results_panel.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/entrance.h"
#include "game/ui/result_icon.h"
#include "game/ui/result_message.h"
#include "game/ui/scene_parts.h"
#include "platform/data/json.h"

namespace ol {
namespace {

constexpr double PICTURE_SIZE = 50;
constexpr double ROWS_TOP = 65;
/// Of the spare height, for the gaps above the rows and above the band.
constexpr double GAP_SHARE = 0.25;
constexpr double ROW_PITCH = 50;
/// From this many games on the rows move closer, to leave room for the band.
constexpr int MANY_GAMES = 5;
constexpr double CLOSE_ROW_PITCH = 40;
constexpr double BUTTON_MARGIN = 20;
constexpr double BUTTON_DEPTH = 10;

/// A record comes from outside, and may list any number of games.
int gameCount(const MatchResults& results) {
    // The longest puzzle package caps the rows. If its count is 10, a record with 500 times still
    // gives 10 rows, and one with 3 times gives 3.
    int longestRound = 0;
    for (const PackagePtr& pack : Config::PUZZLE_PACKAGES) longestRound = std::max(longestRound, pack->count);
    return static_cast<int>(std::min<std::ptrdiff_t>(std::ssize(results.timeArray), longestRound));
}

const std::string& outcomeText(const MatchResults& results) {
    if (results.result == MatchResults::WON) return Language::MULTI_RESULT_WON;
    if (results.result == MatchResults::LOST) return Language::MULTI_RESULT_LOST;
    return Language::MULTI_RESULT_DRAW;
}

}  // namespace

void ResultsPanel::init() {
    mPlayer1Score = add<PlayerScore>(PlayerSide::Own, PICTURE_SIZE);
    mPlayer2Score = add<PlayerScore>(PlayerSide::Opponent, PICTURE_SIZE);

    mContinueButton = add<CustomButton>(Language::CONTINUE);
    // It waits just below the lower edge of the stage until `show` moves it up.
    centerAcross(*mContinueButton, stageHeight() + points(BUTTON_DEPTH));
    mContinueButton->visible = mHasButton;
    listen(*mContinueButton, TRIGGERED, [this] { handleContinue(); });
}

void ResultsPanel::show(VO_Match& match, const PlayerPtr& player1, const PlayerPtr& player2, bool isHost,
                        Callback callback) {
    mCallback = std::move(callback);
    mContinueButton->setText(Language::CONTINUE);
    mPlayer1Score->setPlayer(player1);
    mPlayer2Score->setPlayer(player2);

    const auto own = MatchSide<VO_Match>::of(match, isHost);
    const auto other = MatchSide<VO_Match>::of(match, !isHost);
    // With the button the record is only read. Without it, `std::exchange` leaves an empty string
    // in `match`, so the record can be taken just once.
    const std::string ownRecord = mHasButton ? own.lastResults : std::exchange(own.results, {});
    // Until the round is over, the opponent's last results are those of the round before.
    const bool roundOver = mHasButton || other.status == MatchStatus::REMATCH;
    // A record that cannot be parsed leaves the scores and rows unset, but the button below still
    // appears, so the player can go on.
    if (const auto results = fromJson<MatchResults>(ownRecord)) {
        showRound(*results, roundOver ? fromJson<MatchResults>(other.lastResults) : std::nullopt);
    }

    if (!mHasButton) return;
    mContinueButton->y = stageHeight() - points(BUTTON_MARGIN) - mContinueButton->height();
    riseIn(*mContinueButton, MAIN_BUTTON_DELAY, BUTTON_DEPTH);
}

void ResultsPanel::showRound(const MatchResults& own, const std::optional<MatchResults>& other) {
    mPlayer1Score->score().setValue(own.score);
    if (other) {
        mPlayer2Score->score().setValue(other->score);
    } else {
        mPlayer2Score->score().setText(Language::MULTI_RESULT_WAIT);
    }

    const int games = gameCount(own);
    // The band comes only with the opponent's record, so only then do rows have to close up. With
    // 5 games it starts at 65 + 5 * 40 = 265 points, instead of 315, before the gaps are added.
    const double pitch = other && games >= MANY_GAMES ? CLOSE_ROW_PITCH : ROW_PITCH;
    const double gap = spareHeight(*this) * GAP_SHARE;
    const auto enter = [&](DisplayObject& row, int position) {
        // Rows stand at positions 0 to `games` - 1 and move down by one gap. The band stands at
        // position `games` and moves down by two, which sets it apart from the last row.
        row.y = points(ROWS_TOP + position * pitch) + (position < games ? gap : 2 * gap);
        slideIn(row, position * ENTRANCE_SECONDS);
    };
    for (int step = 1; step <= games; ++step) {
        const double otherTime = other ? other->timeOf(step) : ResultIcon::NOT_PLAYED;
        const bool otherDoubled = other && other->isDoubled(step);
        enter(*add<ResultIcon>(step, own.timeOf(step), otherTime, own.isDoubled(step), otherDoubled),
              step - 1);
    }
    if (other) enter(*add<ResultMessage>(outcomeText(own), own.credits), games);
}

void ResultsPanel::handleContinue() {
    mContinueButton->enabled = false;
    // The member is emptied before the call, so a second press finds nothing to run. The local
    // copy keeps the function alive even if the call destroys this panel.
    if (const Callback callback = std::exchange(mCallback, nullptr)) callback();
}

}  // namespace ol
