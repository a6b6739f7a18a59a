#pragma once

#include <map>
#include <string>

#include "game/ol.h"
#include "platform/data/record.h"

namespace ol {

/// How one single-player puzzle went. All zero, it says that the puzzle was opened but never completed, and
/// is written without any field.
struct PuzzleResult {
    /// Of the last completion.
    int flowCount = 0;
    int fillCount = 0;
    int moveCount = 0;
    /// Of the puzzle.
    int totalFlow = 0;
    int totalFill = 0;
    /// Over all completions.
    int bestMoveCount = 0;
    int bestFillCount = 0;
    bool finish = false;

    bool hasBest() const { return bestMoveCount > 0; }
    /// Whether the last completion took no more moves than the puzzle has flows.
    bool isPerfect() const { return finish && moveCount <= totalFlow; }

    bool operator==(const PuzzleResult&) const = default;

    template <class Self>
    static void fields(Self& self, auto&& field) {
        constexpr bool WRITING = std::is_const_v<Self>;
        if (WRITING && self == Self{}) return;
        field("flowCount", self.flowCount);
        field("fillCount", self.fillCount);
        field("moveCount", self.moveCount);
        field("totalFlow", self.totalFlow);
        field("totalFill", self.totalFill);
        field("bestMoveCount", self.bestMoveCount);
        field("bestFillCount", self.bestFillCount);
        field("finish", self.finish);
    }
};

/// The results of one package, by puzzle key: the content's position, "_" and the puzzle's.
using PackageResults = std::map<std::string, PuzzleResult>;
/// By package id.
using ResultsByPackage = std::map<std::string, PackageResults>;

}  // namespace ol
