#pragma once

#include "framework/vo/player.h"

namespace kelvane {

/// Where one player's side of a match stands.
enum class MatchStatus {
    /// The client has made the match, and the server does not know it yet.
    NONE = -1,
    /// The player's round is begun and not completed.
    NEW_START = 0,
    /// A new challenge waits to be accepted.
    ACCEPT = 2,
    PLAY = 4,
    /// The round is over, and another is offered.
    REMATCH = 6,
    WAIT = 8,
    /// The opponent is overdue and may be nudged.
    EXPIRED = 10,
};

/// How the opponent of a new match is named to the server.
enum class ChallengeStatus : unsigned { BY_PLAYER = 0, BY_FACEBOOK = 1, BY_EMAIL = 2 };

/// One player's half of a match: a view into the match, which can be changed unless that is const.
template <class Match>
struct MatchSide {
    template <class Field>
    using Reference = std::conditional_t<std::is_const_v<Match>, const Field&, Field&>;

    double playerIdx;
    Reference<std::optional<MatchStatus>> status;
    Reference<std::string> results;
    Reference<std::string> lastResults;

    static MatchSide of(Match& match, bool host) {
        if (host) return {match.host, match.host_status, match.host_results, match.last_host_results};
        return {match.guest, match.guest_status, match.guest_results, match.last_guest_results};
    }
};

/// One match of two players, who take their turns whenever they like.
struct VO_Match {
    static constexpr std::string_view ALIAS = "VO_Match";

    /// The server's number for the match; 0 until it has been started there.
    double idx = UNSET;
    double expire_date = UNSET;
    /// The `idx` of the two players.
    double host = UNSET;
    double guest = UNSET;
    std::optional<MatchStatus> host_status;
    std::optional<MatchStatus> guest_status;
    /// The JSON texts of this round's `MatchResults`; empty until the player has played.
    std::string host_results;
    std::string guest_results;
    std::string host_state;
    std::string guest_state;
    /// The same for the round before.
    std::string last_host_results;
    std::string last_guest_results;
    double turns = UNSET;
    std::string item_type;
    /// The `idx` of who won the last round; nobody unless it is above 0.
    double last_winner = UNSET;
    /// The two counts of rounds won, joined by a comma, in the order of `players`.
    std::string wins;
    Value won;
    /// The two players' `idx`, joined by a comma.
    std::string players;
    /// The time of the last play, in seconds since 1970.
    double lastplay = UNSET;
    Value last_notify;
    /// The opponent's `idx`.
    double player_idx = UNSET;
    /// Known to the client only.
    ChallengeStatus challenge_status = ChallengeStatus::BY_PLAYER;
    /// The opponent, whom the client attaches.
    PlayerPtr player;
    double last_play = UNSET;
    /// The JSON text of this round's `GameData`.
    std::string game_data;

    bool isHost(double ownIdx) const { return host == ownIdx; }

    /// The half of the player `ownIdx`, as in `match.ownSide(me.idx).status`.
    MatchSide<VO_Match> ownSide(double ownIdx) { return MatchSide<VO_Match>::of(*this, isHost(ownIdx)); }
    MatchSide<const VO_Match> ownSide(double ownIdx) const {
        return MatchSide<const VO_Match>::of(*this, isHost(ownIdx));
    }
    /// The half of that player's opponent.
    MatchSide<const VO_Match> otherSide(double ownIdx) const {
        return MatchSide<const VO_Match>::of(*this, !isHost(ownIdx));
    }

    static void fields(auto& self, auto&& field) {
        field("idx", self.idx);
        field("expire_date", self.expire_date);
        field("host", self.host);
        field("guest", self.guest);
        field("host_status", self.host_status);
        field("guest_status", self.guest_status);
        field("host_results", self.host_results);
        field("guest_results", self.guest_results);
        field("host_state", self.host_state);
        field("guest_state", self.guest_state);
        field("last_host_results", self.last_host_results);
        field("last_guest_results", self.last_guest_results);
        field("turns", self.turns);
        field("item_type", self.item_type);
        field("last_winner", self.last_winner);
        field("wins", self.wins);
        field("won", self.won);
        field("players", self.players);
        field("lastplay", self.lastplay);
        field("last_notify", self.last_notify);
        field("player_idx", self.player_idx);
        field("challenge_status", self.challenge_status);
        field("player", self.player);
        field("last_play", self.last_play);
        field("game_data", self.game_data);
    }
};

using MatchPtr = std::shared_ptr<VO_Match>;

/// A match that the player `ownIdx` is about to start against `opponent`.
inline MatchPtr newMatch(double ownIdx, PlayerPtr opponent,
                         ChallengeStatus challenge = ChallengeStatus::BY_PLAYER) {
    const bool known = challenge == ChallengeStatus::BY_PLAYER;
    return std::make_shared<VO_Match>(VO_Match{.idx = 0,
                                               .host = ownIdx,
                                               .guest = known ? opponent->idx : UNSET,
                                               .host_status = MatchStatus::NONE,
                                               .guest_status = MatchStatus::NONE,
                                               .challenge_status = challenge,
                                               .player = opponent});
}

}  // namespace kelvane
