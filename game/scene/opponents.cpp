/*
 * Turns the server's choice of opponent into a new match, and sends a reminder for an existing
 * one. Both act for the logged-in player, who must be set before either is called.
 */
#include "game/scene/opponents.h"

#include "framework/app/online_game_application.h"
#include "framework/services/game_service.h"
#include "framework/utils/string_util.h"
#include "game/config/language.h"
#include "game/ui/alert.h"

namespace ol {

void findBestMatch(const Owner& owner, std::function<void(MatchPtr)> callback) {
    const double ownIdx = OnlineGameApplication::player->idx;
    const auto handleAnswer = [ownIdx, callback = std::move(callback)](const PlayerPtr& opponent) {
        // The caller hears first, so its screen has recovered by the time the alert opens.
        callback(opponent ? newMatch(ownIdx, opponent) : nullptr);
        if (!opponent) Alert::open(Language::OOPS, Language::ALERT_PLAYER_NOT_FOUND);
    };
    GameService::getBestMatchPlayer(ownIdx, owner.whileAlive(handleAnswer));
}

void nudgeOpponent(VO_Match& match) {
    const VO_Player& own = *OnlineGameApplication::player;
    match.ownSide(own.idx).status = MatchStatus::WAIT;
    // A match whose player is not filled in is sent without a Facebook id.
    GameService::notifyMatch(OnlineGameApplication::GAME_ID, match.idx, match.otherSide(own.idx).playerIdx,
                             match.player ? absentIfEmpty(match.player->fb_id) : std::nullopt,
                             StringUtil::substitute(Language::NOTIFYICATION_MSG_NUDGE, own.name));
}

}  // namespace ol
