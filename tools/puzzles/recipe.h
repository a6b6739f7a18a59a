#pragma once

#include "game/engine/geometry.h"

namespace ol {

/// What a package asks of its puzzles, whatever their size.
struct Style {
    /// About how many of each a board has for every 100 cells. Any number above 0 gives at least one.
    int blockers = 0;
    int bridges = 0;
    int branches = 0;
    /// A puzzle is the easiest or the hardest of so many.
    int easiestOf = 1;
    int hardestOf = 1;

    static void fields(auto& self, auto&& field) {
        field("blockers", self.blockers);
        field("bridges", self.bridges);
        field("branches", self.branches);
        field("easiestOf", self.easiestOf);
        field("hardestOf", self.hardestOf);
    }
};

struct Recipe {
    Geometry geometry;
    Style style;
};

}  // namespace ol
