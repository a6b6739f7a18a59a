#pragma once

#include "framework/vo/match.h"
#include "framework/vo/round.h"
#include "platform/runtime/events.h"

namespace kelvane {

struct StartMatchRequest {
    /// With the opponent in `player`. It takes over the server's numbers, statuses and `game_data`.
    MatchPtr match;
    /// Left out when the opponent has chosen the round's puzzles.
    std::optional<GameData> game_data;
    Value game_state;
    /// Gets the server's own record of the match; null on failure.
    std::function<void(MatchPtr)> callback;
};

struct EndMatchRequest {
    /// It takes over the server's results and statuses.
    MatchPtr match;
    MatchResults results;
    /// Gets `match` as the server ended the round, or showing it as played while the round waits to be sent
    /// again; null when the server refused it.
    std::function<void(MatchPtr)> callback;
};

struct CompleteMatchRequest {
    double match_idx = 0;
    double player_idx = 0;
};

/// The match requests that scenes send bubbling to the `MatchGameApplication`.
struct MatchEventType {
    /// Heard and ignored.
    static constexpr EventType<> GOTO_START_MATCH{"gotoStartMatch"};
    static constexpr EventType<StartMatchRequest> START_MATCH{"startMatch"};
    static constexpr EventType<EndMatchRequest> END_MATCH{"endMatch"};
    /// The player has seen the results of a round, and is paid for it.
    static constexpr EventType<CompleteMatchRequest> COMPLETE_MATCH{"completeMatch"};
};

}  // namespace kelvane
