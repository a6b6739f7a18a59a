/*
 * Packs a match, and for play the round's tables and time limits too, into the data object that a
 * scene switch carries.
 */
#include "game/scene/match_data.h"

#include "framework/app/online_game_application.h"

namespace ol {

SceneDataPtr lobbyData(MatchPtr match) {
    const auto data = std::make_shared<LobbyData>();
    data->player = match->player;
    // Moved from last: reading `match->player` after the move would go through a null pointer.
    data->match = std::move(match);
    return data;
}

SceneDataPtr matchPlayData(MatchPtr match, const Round& round) {
    const auto data = std::make_shared<MatchPlayData>();
    data->tables = round.tables;
    data->timeout = round.record.timeout;
    data->player1 = OnlineGameApplication::player;
    data->player2 = match->player;
    data->match = std::move(match);
    return data;
}

SceneDataPtr gameOverData(MatchPtr match) {
    const auto data = std::make_shared<GameOverData>();
    data->match = std::move(match);
    return data;
}

}  // namespace ol
