#pragma once

#include "game/engine/table.h"

/// What the tool judges a finished puzzle by.
namespace ol {

inline constexpr std::size_t SHORTEST_FLOW = 3;

/// Its flows are long and winding: none is under three cells, and few are that short or a straight line.
bool isWorthPlaying(const Table& table);

/// Roughly how much a player has to work out: the cells to fill, the steps of the solution that no forced
/// move reveals, the cells by which flows leave the shortest way, and their bends.
int difficultyOf(const Table& table);

/// A text that is the same for two puzzles exactly when one solution is a turn or mirror image of the
/// other, whatever the order and direction of the flows.
std::string shapeOf(const Table& table);

}  // namespace ol
