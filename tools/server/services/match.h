#pragma once

#include "framework/vo/match.h"
#include "tools/server/services/call.h"

namespace server {

/// The most bytes in the JSON text of a round's puzzles or results, which a challenger puts into the answers
/// of somebody else. A round of the game has at most five puzzles, and its texts take some 300 bytes.
inline constexpr std::size_t LONGEST_ROUND_TEXT = 2 * 1024;

/// How far a player is in the round that is open. The status cannot tell: a side waits both before the
/// first round and after playing, and is told to play even while it does.
enum class Progress { Idle, Started, Played };

/// One player's half of a match.
struct Side {
    Id match = 0;
    Id player = 0;
    MatchStatus status = MatchStatus::WAIT;
    Progress progress = Progress::Idle;
    /// Of the open round once it is played; before that, of the last round until they have been seen.
    std::string results;
    std::string lastResults;
    /// Rings that have been won and not collected.
    std::int64_t unpaid = 0;
    int wins = 0;
    Seconds::rep waitingSince = 0;

    static void fields(auto& self, auto&& field) {
        field("match_idx", self.match);
        field("player", self.player);
        field("status", self.status);
        field("progress", self.progress);
        field("results", self.results);
        field("last_results", self.lastResults);
        field("unpaid", self.unpaid);
        field("wins", self.wins);
        field("waiting_since", self.waitingSince);
    }
};

/// The columns of a match that belong to neither side.
struct MatchHeader {
    Id idx = 0;
    Id host = 0;
    Id guest = 0;
    /// The puzzles of the open round; empty between rounds.
    std::string gameData;
    /// The number of finished rounds.
    int turns = 0;
    Id lastWinner = 0;
    Seconds::rep lastPlay = 0;

    static void fields(auto& self, auto&& field) {
        field("idx", self.idx);
        field("host", self.host);
        field("guest", self.guest);
        field("game_data", self.gameData);
        field("turns", self.turns);
        field("last_winner", self.lastWinner);
        field("lastplay", self.lastPlay);
    }
};

/// The rules of a match, as one of its two players acts on it during one call. Changes last once they are
/// saved, and a move that is not allowed throws a `Refusal`.
class Match {
public:
    /// Refuses a match that `player` has no part in.
    Match(const Call& call, Id idx, Id player);

    /// The one match of the two, which is made when they have none.
    static Match between(const Call& call, Id player, Id opponent);

    Id opponent() const { return mOther.player; }

    /// Begins or resumes the player's turn. `gameData` counts only when it opens the round.
    void start(const std::string& gameData);
    /// Takes the player's results, and decides the round when the opponent has played too.
    /// Answers the Rings paid to the player.
    std::int64_t end(const std::string& results);
    /// The player has seen the last round's results. Answers the Rings that were still to be paid.
    std::int64_t complete();
    void nudge();

    /// The match as this player gets it.
    MatchPtr describe() const;
    void save() const;

private:
    void decideRound();
    void settle(Side& side) const;
    int winnersReward() const;
    std::int64_t pay();
    bool isOverdue() const;

    const Call& mCall;
    MatchHeader mHeader;
    Side mOwn;
    Side mOther;
};

}  // namespace server
