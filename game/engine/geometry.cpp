/*
 * Finds neighbouring cells on square and hexagonal boards by adding a step chosen by side number.
 */
#include "game/engine/geometry.h"

namespace ol {
namespace {

constexpr std::array EVEN_COLUMN_STEPS{Direction::N, Direction::E,  Direction::SE,
                                       Direction::S, Direction::SW, Direction::W};

}  // namespace

Coord Geometry::neighbour(Coord cell, int side) const {
    if (!isHex()) return cell + Direction::FOUR_DIRECTION[side];
    // Side 1 of (2,3) is (3,3), but side 1 of (3,3) is (4,2).
    return cell + (cell.x % 2 == 0 ? EVEN_COLUMN_STEPS : Direction::SIX_DIRECTION)[side];
}

std::optional<int> Geometry::sideTowards(Coord from, Coord to) const {
    for (int side = 0; side < sideCount(); ++side) {
        if (neighbour(from, side) == to) return side;
    }
    return std::nullopt;
}

bool Geometry::isStraight(Coord before, Coord middle, Coord after) const {
    const std::optional<int> heading = sideTowards(before, middle);
    // The side number is reused, not the step, because on a hexagonal board the same side can need
    // another step in the next column.
    return heading && neighbour(middle, *heading) == after;
}

}  // namespace ol
