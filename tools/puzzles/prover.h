#pragma once

#include "game/engine/table.h"

namespace ol {

/// Counts the ways in which a player can solve a puzzle, its own solution included, up to `limit`. Nothing
/// when the question is too hard to settle quickly.
///
/// A solution connects every flow and fills every cell and both lanes of every bridge. Its paths may run
/// beside themselves and turn under a hexagonal bridge, but none crosses itself.
std::optional<int> countSolutions(const Table& table, int limit);

inline bool hasProvenUniqueSolution(const Table& table) {
    return countSolutions(table, 2) == 1;
}

}  // namespace ol
