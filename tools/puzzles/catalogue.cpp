/*
 * Parses the JSON catalogue and stops at the first broken rule, so that a returned catalogue has
 * passed the checks on ids, texts, round lengths and boards. Each package is checked by itself
 * first, and then its id against those before it.
 */
#include "tools/puzzles/catalogue.h"

#include <set>

#include "game/engine/package.h"
#include "platform/data/json.h"

namespace ol {
namespace {

constexpr int SMALLEST_BOARD = 4;
constexpr int LARGEST_BOARD = 14;
constexpr int SHORTEST_ROUND = 3;
constexpr int LONGEST_ROUND = 5;
/// The package rows show a longer title in small letters.
constexpr std::size_t LONGEST_TITLE = 13;
constexpr std::size_t LONGEST_DESCRIPTION = 26;
/// An id becomes part of file names.
constexpr std::string_view ID_CHARACTERS = "abcdefghijklmnopqrstuvwxyz_";

void check(const PackagePlan& plan) {
    const auto require = [&](bool holds, const std::string& fault) {
        if (!holds) throw DataError("Package \"" + plan.id + "\": " + fault);
    };
    require(!plan.id.empty() && plan.id.find_first_not_of(ID_CHARACTERS) == std::string::npos,
            "an id is made of small letters and underscores");
    // `size()` counts bytes, so an accented letter in UTF-8 uses up two of the 13.
    require(plan.title.size() <= LONGEST_TITLE, "the title is too long");
    require(plan.desc.size() <= LONGEST_DESCRIPTION, "the description is too long");
    require(plan.hex == (plan.title.find("Hexagon") != std::string::npos),
            "hexagonal packages, and only they, have \"Hexagon\" in their title");
    require(plan.count >= SHORTEST_ROUND && plan.count <= LONGEST_ROUND, "a round has 3 to 5 puzzles");

    int puzzles = 0;
    for (const auto& [size, count] : plan.boards) {
        require(size >= SMALLEST_BOARD && size <= LARGEST_BOARD && count > 0, "a board is out of range");
        puzzles += count;
    }
    // The first test is needed because a package without boards has 0 puzzles, and 0 is a multiple
    // of anything.
    require(puzzles > 0 && puzzles % PUZZLES_PER_CONTENT == 0, "the puzzles do not fill whole contents");
}

}  // namespace

Catalogue parseCatalogue(std::string_view json) {
    // JSON that does not convert becomes an empty catalogue and so ends in the error below.
    Catalogue catalogue = fromValue<Catalogue>(parseJson(json)).value_or(Catalogue{});
    if (catalogue.packages.empty()) throw DataError("The catalogue lists no package");
    std::set<std::string> ids;
    for (const PackagePlan& plan : catalogue.packages) {
        check(plan);
        // `makeCollection` gathers puzzles by package id, so two packages with one id would share
        // their puzzles.
        if (!ids.insert(plan.id).second) throw DataError("Two packages have the id \"" + plan.id + "\"");
    }
    return catalogue;
}

}  // namespace ol
