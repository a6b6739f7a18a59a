#pragma once

#include "game/engine/geometry.h"
#include "platform/display/geometry.h"

namespace ol {

/// Where the cells of a board lie, in the board's own coordinates.
class BoardLayout {
public:
    BoardLayout() = default;
    /// A few cell sizes are rounded down, some of them only on certain devices.
    BoardLayout(const Geometry& geometry, double size);

    const Geometry& geometry() const { return mGeometry; }
    double cellSize() const { return mCellSize; }
    /// A pipe piece overhangs its cell, so that it joins the next one.
    double pipeSize() const { return mPipeSize; }

    /// The boxes of hexagonal cells overlap.
    Rect cellBox(Coord cell) const;
    /// Of the cells whose boxes hold the point, the one that the player sees there.
    std::optional<Coord> cellAt(Point point) const;

private:
    Geometry mGeometry;
    double mCellSize = 0;
    double mPipeSize = 0;
};

struct BoardPlacement {
    /// What to give to `Board::load`.
    double cellSize;
    double x;
    double y;
};

/// The largest even cell size at which a puzzle fits the stage's width and the room from `top` to `bottom`,
/// and the place that centres the board there.
BoardPlacement placeBoard(const Geometry& geometry, double stageWidth, double top, double bottom);

}  // namespace ol
