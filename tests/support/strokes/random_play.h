#pragma once

#include <functional>

#include "game/board/stroke_rules.h"
#include "platform/runtime/random.h"

namespace test {

/// One stroke through the cells.
void replay(ol::StrokeRules& rules, const ol::Path& cells);

/// One stroke of an aimless finger, which now and then jumps. `afterStep` runs whenever the rules follow it.
void wander(ol::StrokeRules& rules, const ol::Geometry& geometry, platform::Random& chance,
            const std::function<void()>& afterStep);

/// Draws what the hints show, and tells whether that solved the puzzle.
[[nodiscard]] bool solveByHints(ol::StrokeRules& rules);

}  // namespace test
