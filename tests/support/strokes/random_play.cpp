/*
 * Plays strokes straight on the rules, without a stage: given ones, random ones, or those that the
 * hints show. The random ones draw every choice from `chance`, so the same state of it repeats the
 * same play on the same board.
 */
#include "tests/support/strokes/random_play.h"

namespace test {

using namespace ol;

void replay(StrokeRules& rules, const Path& cells) {
    // The path must not be empty. Its first cell is also the first update.
    rules.startFlow(cells.front());
    for (const Cell cell : cells) rules.updateFlow(cell);
    rules.endFlow();
}

void wander(StrokeRules& rules, const Geometry& geometry, Random& chance,
            const std::function<void()>& afterStep) {
    Cell finger = chance.below(geometry.cellCount());
    if (!rules.startFlow(finger)) return;
    for (int steps = chance.below(24); steps > 0; --steps) {
        const Coord next = geometry.neighbour(geometry.cellAt(finger), chance.below(geometry.sideCount()));
        const bool jumps = !geometry.contains(next) || chance.below(20) == 0;
        const Cell cell = jumps ? chance.below(geometry.cellCount()) : geometry.cellNumber(next);
        // After a refused cell the finger stays where the rules last followed it, and the next
        // step starts from there.
        if (!rules.updateFlow(cell)) continue;
        finger = cell;
        afterStep();
        if (chance.below(300) == 0) rules.reset();
    }
    rules.endFlow();
}

bool solveByHints(StrokeRules& rules) {
    // A flow that passed for right may lie in another's way and need a hint too, but never a second.
    for (int left = rules.totalFlow(); left > 0 && rules.flowToHint(); --left) {
        replay(rules, rules.flowToHint()->cells);
    }
    return rules.flowCount() == rules.totalFlow() && rules.fillCount() == rules.totalFill();
}

}  // namespace test
