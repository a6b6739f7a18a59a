#pragma once

#include "framework/vo/real.h"

namespace kelvane {

/// Which puzzles a round holds. Entry i of each list describes the round's puzzle i.
struct GameData {
    /// The id of the package.
    std::string id;
    /// The time limits, in hundredths of a second.
    std::vector<double> timeout;
    /// The position of the puzzle's content in the package.
    std::vector<int> index;
    /// The position of the puzzle in its content's level order.
    std::vector<int> pindex;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("timeout", self.timeout);
        field("index", self.index);
        field("pindex", self.pindex);
    }
};

/// What one player made of one round.
struct MatchResults {
    static constexpr std::string_view DOUBLE_SCORE = "1";
    static constexpr std::string_view WON = "won";
    static constexpr std::string_view LOST = "lost";

    double score = 0;
    /// The Rings earned.
    int credits = 0;
    /// The time limit of the last step, in milliseconds.
    double totalTime = 0;
    std::vector<int> scoreArray;
    /// The milliseconds used in each step; 0, or null, where the time ran out.
    std::vector<std::optional<double>> timeArray;
    /// `DOUBLE_SCORE` under the number, from 1, of each step played with that power-up.
    std::map<int, std::string> powerupsIndex;
    /// Added by the server once both have played: `WON`, `LOST`, or anything else for a draw.
    std::optional<std::string> result;

    /// Steps count from 1. One that the record lacks has run out of time.
    double timeOf(int step) const {
        return step <= std::ssize(timeArray) ? timeArray[step - 1].value_or(0) : 0;
    }

    bool isDoubled(int step) const {
        const auto entry = powerupsIndex.find(step);
        return entry != powerupsIndex.end() && entry->second == DOUBLE_SCORE;
    }

    static void fields(auto& self, auto&& field) {
        field("score", self.score);
        field("credits", self.credits);
        field("totalTime", self.totalTime);
        field("scoreArray", self.scoreArray);
        field("timeArray", self.timeArray);
        field("powerupsIndex", self.powerupsIndex);
        field("result", self.result);
    }
};

/// A round played to its end whose results the server has not taken yet.
struct KeptRound {
    double match_idx = 0;
    /// Who played it, who need not be the player logged in now.
    double player_idx = 0;
    MatchResults results;
    /// Names the round's end, so that the server books it once however often it is sent; empty in a round
    /// that an older version kept.
    std::string id;

    static void fields(auto& self, auto&& field) {
        field("match_idx", self.match_idx);
        field("player_idx", self.player_idx);
        field("results", self.results);
        field("id", self.id);
    }
};

/// The oldest first.
using KeptRounds = std::vector<KeptRound>;

}  // namespace kelvane
