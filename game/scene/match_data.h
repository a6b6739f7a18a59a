#pragma once

#include "framework/core/scene_data.h"
#include "framework/vo/match.h"
#include "game/scene/round.h"

namespace ol {

struct LobbyData : SceneData {
    /// One of the match list, or one that the server does not know yet.
    MatchPtr match;
    /// The opponent.
    PlayerPtr player;
};

struct MatchPlayData : SceneData {
    std::vector<TablePtr> tables;
    /// The time limit of each, in hundredths of a second.
    std::vector<double> timeout;
    MatchPtr match;
    /// The own player, and the opponent.
    PlayerPtr player1;
    PlayerPtr player2;
};

struct GameOverData : SceneData {
    /// As the server's answer to the round's results has left it.
    MatchPtr match;
};

/// For a switch to the lobby, against the match's `player`.
SceneDataPtr lobbyData(MatchPtr match);
/// For a switch to the play scene, in which the logged-in player meets the match's `player`.
SceneDataPtr matchPlayData(MatchPtr match, const Round& round);
SceneDataPtr gameOverData(MatchPtr match);

}  // namespace ol
