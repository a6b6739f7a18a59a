/*
 * Makes puzzles by trial: a random layout is filled by annealing, turned into a level record, and
 * loaded into a table that is tested for play and for a single solution. Whatever fails is thrown
 * away and tried again. The style then keeps the easiest or the hardest of several such puzzles.
 */
#include "tools/puzzles/puzzle_maker.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "tools/puzzles/draft.h"
#include "tools/puzzles/layout.h"
#include "tools/puzzles/measures.h"
#include "tools/puzzles/prover.h"

namespace ol {
namespace {

constexpr int LAYOUT_LIMIT = 20'000;
constexpr int ANNEALINGS_PER_LAYOUT = 6;

/// About as many as a square board of as many cells is wide, and one more for every two branch points.
int randomFlowCount(const Network& layout, Random& chance) {
    const auto branchEnds = std::ranges::count_if(layout.nodes, &Node::isEnd);
    const double mean = std::sqrt(layout.geometry.cellCount()) + static_cast<double>(branchEnds) / 4;
    const int count = static_cast<int>(mean + chance.uniform()) + chance.below(3) - 1;
    // The upper bound is applied last, so it wins even over the number of branch ends.
    return std::min(std::max(count, static_cast<int>(branchEnds)), Table::MAX_FLOWS);
}

Puzzle makeAnyPuzzle(const Recipe& recipe, Random& chance) {
    for (int layouts = 0; layouts < LAYOUT_LIMIT; ++layouts) {
        const std::optional<Network> layout = randomLayout(recipe, chance);
        if (!layout) continue;
        Draft draft(*layout, randomFlowCount(*layout, chance), chance);
        for (int annealings = 0; annealings < ANNEALINGS_PER_LAYOUT; ++annealings) {
            draft.anneal();
            if (!draft.isFinished()) continue;
            const Value record = draft.toLevelRecord();
            Table table;
            table.createFromData(record);
            // The proof comes second, so a table not worth playing costs none. An unsettled proof
            // is an empty optional, which does not equal 1, and rejects the table too.
            if (isWorthPlaying(table) && hasProvenUniqueSolution(table)) {
                return {record, table.width(), difficultyOf(table), shapeOf(table)};
            }
        }
    }
    throw std::runtime_error(
        fmt::format("No {}x{} puzzle fits its recipe", recipe.geometry.width, recipe.geometry.height));
}

}  // namespace

Puzzle makePuzzle(const Recipe& recipe, Random& chance) {
    const Style& style = recipe.style;
    Puzzle best = makeAnyPuzzle(recipe, chance);
    for (int made = 1; made < std::max(style.easiestOf, style.hardestOf); ++made) {
        Puzzle next = makeAnyPuzzle(recipe, chance);
        // Equals keep the earlier puzzle. With easiestOf 5 and hardestOf 3, five are made and the
        // hardest is kept.
        if (style.hardestOf > 1 ? next.difficulty > best.difficulty : next.difficulty < best.difficulty) {
            best = std::move(next);
        }
    }
    return best;
}

}  // namespace ol
