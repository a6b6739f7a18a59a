/*
 * Flattens a table into facts per cell number and a list of solution routes, then answers
 * questions about them without going back to the table. The constructor must store the facts of
 * all cells before it adds routes, since addRoute writes end points and bridge neighbours into
 * them.
 */
#include "game/board/cell_map.h"

#include <algorithm>

#include "game/engine/table.h"

namespace ol {

CellMap::CellMap(const Table& table) : mGeometry(table.geometry()) {
    for (const Block* block : table.map()) {
        mCells.push_back({.group = block->group, .isBlocker = block->isBlocker, .isBridge = block->isBridge});
    }
    for (const Flow* flow : table.flows()) {
        if (flow->isBlocker) continue;
        Route route{flow->group, {}};
        for (const Block* block : flow->blocks()) route.cells.push_back(mGeometry.cellNumber(*block));
        addRoute(std::move(route));
    }
}

void CellMap::addRoute(Route route) {
    const Path& cells = route.cells;
    // The first flow to end at a cell takes slot 0 and a second one slot 1, so a filled slot 1 is
    // what marks a branch point. The route must not be empty.
    for (const Cell end : {cells.front(), cells.back()}) {
        mCells[end].ends[isEndPoint(end) ? 1 : 0] = route.group;
    }
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
        Facts& facts = mCells[cells[i]];
        // A bridge's own group names its upper flow, so the flow that passes below leaves these
        // neighbours alone.
        if (!facts.isBridge || facts.group != route.group) continue;
        facts.lastBridge = cells[i - 1];
        facts.nextBridge = cells[i + 1];
    }
    mSolution.push_back(std::move(route));
}

bool CellMap::flowEndsAt(int group, Cell cell) const {
    return mCells[cell].ends[0] == group || mCells[cell].ends[1] == group;
}

bool CellMap::flowBranches(int group) const {
    return std::ranges::any_of(mSolution, [&](const Route& route) {
        return route.group == group &&
               (isBranchPoint(route.cells.front()) || isBranchPoint(route.cells.back()));
    });
}

bool CellMap::isConnected(const Path& path) const {
    return path.size() >= 2 && isEndPoint(path.front()) && isEndPoint(path.back());
}

std::optional<int> CellMap::getDirection(Cell cell, Cell other) const {
    return mGeometry.sideTowards(mGeometry.cellAt(cell), mGeometry.cellAt(other));
}

Lane CellMap::laneTo(Cell bridge, Cell cell) const {
    // On a square board 5 cells wide, bridge 12 leads over to 11 and 13, in its row, and under to
    // 7 and 17.
    const bool over = isHex() ? cell == mCells[bridge].lastBridge || cell == mCells[bridge].nextBridge
                              : mGeometry.cellAt(cell).y == mGeometry.cellAt(bridge).y;
    return over ? Lane::Over : Lane::Under;
}

}  // namespace ol
