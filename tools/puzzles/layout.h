#pragma once

#include "platform/runtime/random.h"
#include "tools/puzzles/network.h"
#include "tools/puzzles/recipe.h"

namespace ol {

/// An empty board with the recipe's blockers, bridges and branch points; nothing when they did not fit.
/// No bridge or branch point touches another, and every bridge has open cells all around it.
std::optional<Network> randomLayout(const Recipe& recipe, Random& chance);

}  // namespace ol
