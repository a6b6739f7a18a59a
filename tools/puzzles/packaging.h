#pragma once

#include "game/engine/content_file.h"
#include "game/engine/package.h"
#include "tools/puzzles/catalogue.h"
#include "tools/puzzles/puzzle_maker.h"

namespace ol {

struct AssembledPackage {
    PackagePtr package;
    /// One for each of the package's content entries.
    std::vector<ContentFile> contents;
};

/// Deals the puzzles into contents, from small boards to large and from easy to hard, and describes them.
AssembledPackage assemblePackage(const PackagePlan& plan, std::vector<Puzzle> puzzles);

}  // namespace ol
