#pragma once

#include "platform/data/value.h"
#include "platform/runtime/random.h"
#include "tools/puzzles/recipe.h"

namespace ol {

struct Puzzle {
    /// The level record, as a content file stores it.
    Value record;
    /// Its number of columns.
    int size = 0;
    int difficulty = 0;
    std::string shape;
};

/// A puzzle that is worth playing and has exactly one solution. Throws when the recipe does not yield one.
Puzzle makePuzzle(const Recipe& recipe, Random& chance);

}  // namespace ol
