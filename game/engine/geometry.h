#pragma once

#include <array>
#include <compare>
#include <optional>

#include "game/ol.h"

namespace ol {

enum class BoardType { Square = 0, Hex = 1 };

/// A cell by its column and row, counted from the top left, or a step from one cell to another.
struct Coord {
    int x = 0;
    int y = 0;

    friend constexpr Coord operator+(Coord cell, Coord step) { return {cell.x + step.x, cell.y + step.y}; }
    friend constexpr auto operator<=>(const Coord&, const Coord&) = default;
};

/// The steps of the compass.
struct Direction {
    static constexpr Coord N{0, -1};
    static constexpr Coord E{1, 0};
    static constexpr Coord S{0, 1};
    static constexpr Coord W{-1, 0};
    static constexpr Coord NE{1, -1};
    static constexpr Coord SE{1, 1};
    static constexpr Coord SW{-1, 1};
    static constexpr Coord NW{-1, -1};

    static constexpr std::array FOUR_DIRECTION{N, E, S, W};
    /// The neighbours of a hexagonal cell in an odd column only.
    static constexpr std::array SIX_DIRECTION{N, NE, E, S, W, NW};
    static constexpr std::array EIGHT_DIRECTION{N, NE, E, SE, S, SW, W, NW};
};

/// The size and type of a board, and which of its cells touch.
///
/// The sides of a cell are numbered clockwise from the top: north, east, south and west on a square
/// board; north, north-east, south-east, south, south-west and north-west on a hexagonal one, whose even
/// columns stand half a row lower than the odd ones.
struct Geometry {
    int width = 0;
    int height = 0;
    BoardType type = BoardType::Square;

    bool isHex() const { return type == BoardType::Hex; }
    int cellCount() const { return width * height; }
    bool contains(Coord cell) const {
        return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
    }
    int cellNumber(Coord cell) const { return cell.y * width + cell.x; }
    Coord cellAt(int number) const { return {number % width, number / width}; }

    int sideCount() const { return isHex() ? 6 : 4; }
    int oppositeSide(int side) const { return (side + sideCount() / 2) % sideCount(); }
    /// The cell beyond a side, which may lie off the board.
    Coord neighbour(Coord cell, int side) const;
    /// The side of `from` that `to` lies beyond; nothing when they are not neighbours.
    std::optional<int> sideTowards(Coord from, Coord to) const;
    bool areNeighbours(Coord first, Coord second) const { return sideTowards(first, second).has_value(); }
    /// Whether `before` and `after` lie beyond opposite sides of `middle`.
    bool isStraight(Coord before, Coord middle, Coord after) const;

    bool operator==(const Geometry&) const = default;
};

}  // namespace ol
