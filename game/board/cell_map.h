#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/engine/block.h"

namespace ol {

class Table;

/// A cell by its number, y * width + x.
using Cell = int;
/// A chain of neighbouring cells, first to last.
using Path = std::vector<Cell>;

inline constexpr Cell NO_CELL = -1;

/// The two ways through a bridge.
enum class Lane { Over, Under };

/// What the rules and the drawing need to know of a puzzle: what each cell is, and how cells adjoin.
class CellMap {
public:
    /// One flow of the solution.
    struct Route {
        int group;
        Path cells;
    };

    explicit CellMap(const Table& table);

    bool isHex() const { return mGeometry.isHex(); }
    int size() const { return static_cast<int>(mCells.size()); }
    /// The coloured flows, in the table's order.
    const std::vector<Route>& solution() const { return mSolution; }

    /// Neither an end point nor a blocker. A bridge is a plain cell.
    bool isPlain(Cell cell) const { return !isBlocker(cell) && !isEndPoint(cell); }
    bool isBlocker(Cell cell) const { return mCells[cell].isBlocker; }
    bool isBridge(Cell cell) const { return mCells[cell].isBridge; }
    bool isEndPoint(Cell cell) const { return mCells[cell].ends[0] != NO_GROUP; }
    bool isBranchPoint(Cell cell) const { return mCells[cell].ends[1] != NO_GROUP; }

    /// The group of the block that stands for the cell.
    int groupAt(Cell cell) const { return mCells[cell].group; }
    /// The groups of the two flows that end at a branch point, in the table's order.
    const std::array<int, 2>& flowsAt(Cell branchPoint) const { return mCells[branchPoint].ends; }
    bool flowEndsAt(int group, Cell cell) const;
    bool flowBranches(int group) const;

    /// Whether the path joins two end points.
    bool isConnected(const Path& path) const;

    /// The side of `cell` on which `other` lies, clockwise from the top; nothing when they are not
    /// neighbours.
    std::optional<int> getDirection(Cell cell, Cell other) const;

    /// The lane of `bridge` that leads to its neighbour `cell`. A square bridge carries the row over the
    /// column; a hexagonal one carries the way of the solution's upper flow over all other ways.
    Lane laneTo(Cell bridge, Cell cell) const;

private:
    struct Facts {
        int group = NO_GROUP;
        bool isBlocker = false;
        bool isBridge = false;
        std::array<int, 2> ends{NO_GROUP, NO_GROUP};
        /// At a bridge, the cells before and after it on the solution's upper flow.
        Cell lastBridge = NO_CELL;
        Cell nextBridge = NO_CELL;
    };

    void addRoute(Route route);

    Geometry mGeometry;
    std::vector<Facts> mCells;
    std::vector<Route> mSolution;
};

}  // namespace ol
