#pragma once

#include "platform/data/record.h"
#include "tools/puzzles/recipe.h"

namespace ol {

/// One package as the catalogue orders it. Its difficulty, contents and time limits follow from the puzzles.
struct PackagePlan {
    std::string id;
    std::string title;
    std::string desc;
    /// In Rings; a package without a price is open.
    std::optional<int> cost;
    /// The puzzles of a match round.
    int count = 0;
    bool hex = false;
    Style style;
    /// How many puzzles there are of each number of columns and rows.
    std::map<int, int> boards;

    Recipe recipeFor(int size) const {
        return {{size, size, hex ? BoardType::Hex : BoardType::Square}, style};
    }

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("title", self.title);
        field("desc", self.desc);
        field("cost", self.cost);
        field("count", self.count);
        field("hex", self.hex);
        field("style", self.style);
        field("boards", self.boards);
    }
};

struct Catalogue {
    std::uint32_t seed = 0;
    /// In display order.
    std::vector<PackagePlan> packages;

    static void fields(auto& self, auto&& field) {
        field("seed", self.seed);
        field("packages", self.packages);
    }
};

/// Throws a `DataError` that names the package at fault.
Catalogue parseCatalogue(std::string_view json);

}  // namespace ol
