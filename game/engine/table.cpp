/*
 * Owns a puzzle's blocks and flows and answers questions about its cells, neighbours and layout.
 * Both are stored in deques, whose elements stay in place as more are appended, so the cell map,
 * the flow list and the links between blocks can hold plain pointers. The block queries share one
 * search and differ in the test they pass to it.
 */
#include "game/engine/table.h"

#include <fmt/core.h>

#include "platform/data/digest.h"

namespace ol {
namespace {

// The order of the tests matters: a head of group 3 that is also a branch point gives "h3", not
// "b".
std::string signatureOf(const Block* block) {
    if (!block) return "sp";
    if (block->isHead) return fmt::format("h{}", block->group);
    if (block->isTail) return fmt::format("t{}", block->group);
    if (block->isBlocker) return "x";
    if (block->isBranch) return "b";
    if (block->isBridge) return "r";
    return std::to_string(block->group);
}

}  // namespace

Block* Table::getBlock(Coord cell) const {
    return mGeometry.contains(cell) ? getBlockByIndex(mGeometry.cellNumber(cell)) : nullptr;
}

Block* Table::getBlockByIndex(int number) const {
    // The check is against the map and not the geometry, so a table without a cell map answers
    // null for any number.
    return number >= 0 && number < std::ssize(mMap) ? mMap[number] : nullptr;
}

std::optional<std::string> Table::signature() const {
    if (mMap.empty()) return std::nullopt;
    std::string text = fmt::format("{}{}", width(), height());
    for (const Block* block : mMap) text += signatureOf(block);
    return md5Hex(text);
}

void Table::printFlow(const std::function<void(const std::string&)>& writeLine) const {
    for (std::size_t position = 0; position < mFlows.size(); ++position) {
        writeLine(fmt::format("flow {} : {}", position, mFlows[position]->toString()));
    }
}

void Table::dispose() {
    // The lists of pointers are emptied before the stores that they point into.
    mFlows.clear();
    mMap.clear();
    mBlockers = nullptr;
    mFlowStore.clear();
    mBlockStore.clear();
}

std::optional<Coord> Table::getNearSpace(const Block* block) const {
    return block ? getNearSpaceXY(block->x, block->y) : std::nullopt;
}

std::optional<Coord> Table::getNearSpaceXY(int x, int y) const {
    for (const Coord step : Direction::FOUR_DIRECTION) {
        const Coord cell = Coord{x, y} + step;
        // The bounds come first because `getBlock` answers null off the board too, and such a cell
        // would pass for an empty one.
        if (mGeometry.contains(cell) && !getBlock(cell)) return cell;
    }
    return std::nullopt;
}

Block* Table::getNearHead(const Block& block) const {
    return findNear(block, [&](const Block& near) {
        // The blocker flow has a head and a tail as well, so passing the end test does not yet
        // make a block part of a coloured flow.
        return near.isEnd() && near.group != block.group && !near.flow->isBlocker && !near.isBranch &&
               !near.isBridge;
    });
}

Block* Table::getNearSameHead(const Block& block) const {
    if (!block.isEnd()) return nullptr;
    return findNear(block, [&](const Block& near) { return near.isEnd() && near.group == block.group; });
}

Block* Table::getNearSpot(const Block& block) const {
    return findNear(block, [&](const Block& near) {
        return near.group != block.group && !near.isEnd() && !near.isBlocker;
    });
}

Block* Table::getNearBlocker(const Block& block) const {
    return findNear(block, &Block::isBlocker);
}

Block* Table::getNearBridge(const Block& block) const {
    return findNear(block, &Block::isBridge);
}

bool Table::isNearHead(Coord root, Coord target) {
    // Which cells touch depends on the board type alone, so a geometry of size 0 is enough.
    return Geometry{.type = SQUARE}.areNeighbours(root, target);
}

Flow& Table::addFlow(int group) {
    return *mFlows.emplace_back(&mFlowStore.emplace_back(group));
}

Block* Table::findNear(Coord cell, const std::function<bool(const Block&)>& fits) const {
    for (const Coord step : Direction::FOUR_DIRECTION) {
        // Steps that leave the board give null and are skipped, so callers need not treat cells at
        // the rim apart.
        Block* near = getBlock(cell + step);
        if (near && fits(*near)) return near;
    }
    return nullptr;
}

}  // namespace ol
