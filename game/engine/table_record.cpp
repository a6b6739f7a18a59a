/*
 * Turns a stored level into a table and a table back into a record. `createFromData` checks the
 * geometry, lets `readFlows` build blocks and links in a separate table, has `checkCells` test the
 * result, and then moves it into place. The order matters, since later steps use sizes and indexes
 * that earlier ones have checked. A broken rule throws `DataError` through `require`, which leaves
 * the current table as it was.
 */
#include <algorithm>

#include "game/engine/level_record.h"
#include "game/engine/table.h"

namespace ol {
namespace {

void require(bool holds, const char* fault) {
    if (!holds) throw DataError(std::string("Invalid level: ") + fault);
}

void checkGeometry(const Geometry& geometry) {
    const auto [shorter, longer] = std::minmax(geometry.width, geometry.height);
    require(shorter >= 1 && longer <= Table::MAX_SIZE, "the size is out of range");
    require(geometry.type == Table::SQUARE || geometry.type == Table::HEX, "the board type is unknown");
}

/// The groups that have cells, in ascending order.
std::vector<const GroupRecord*> checkedGroups(const LevelRecord& level) {
    // Keyed by number because the order of the text keys would put "10" before "2". The pointers
    // lead into `level`, which must outlive the result.
    std::map<int, const GroupRecord*> byNumber;
    std::size_t cellCount = 0;
    for (const auto& [key, group] : level.groups) {
        // A group without cells is dropped before its number is checked.
        if (group.cells.empty()) continue;
        const bool inRange = group.isBlocker ? group.group == BLOCKER_GROUP
                                             : group.group >= 0 && group.group < Table::GROUP_LIMIT;
        require(inRange, "a group number is out of range");
        // `emplace` reports false when the number is already taken.
        require(byNumber.emplace(group.group, &group).second, "two flows have one group number");
        cellCount += group.cells.size();
    }
    require(byNumber.size() - byNumber.count(BLOCKER_GROUP) <= Table::MAX_FLOWS, "there are too many flows");
    // A cell holds at most two blocks, so a 5 by 5 board allows 50. This bounds the work before
    // any block is made; `checkCells` later looks at each cell.
    require(cellCount <= 2u * level.geometry.cellCount(), "there are too many cells");

    std::vector<const GroupRecord*> groups;
    groups.reserve(byNumber.size());
    for (const auto& [number, group] : byNumber) groups.push_back(group);
    return groups;
}

void checkPathBlock(const Geometry& geometry, const Block& block) {
    require(!block.isHead || !block.isTail, "a flow has only one cell");
    // The order of these checks guards the pointers: the tail is followed only when there is one,
    // and a bridge must not be an end before both its neighbours are read.
    require(block.isTail || geometry.areNeighbours(block, *block.tail), "a flow jumps");
    require(!block.isBranch || block.isEnd(), "a branch point lies inside a flow");
    if (!block.isBridge) return;
    require(!block.isEnd(), "a flow ends on a bridge");
    require(geometry.isHex() || geometry.isStraight(*block.head, block, *block.tail),
            "a flow turns on a bridge");
}

// Two blocks may share a cell as a pair of branch points, or as a pair of bridges of which at
// least one names the other's group as the top.
void checkSharedCell(const Block& first, const Block& second) {
    require(first.group != second.group, "a flow passes a cell twice");
    if (first.isBranch && second.isBranch) return;
    require(first.isBridge && second.isBridge, "two flows share a plain cell");
    require(first.topBridge == second.group || second.topBridge == first.group, "a bridge has no top flow");
}

void checkCells(const Table& table) {
    const Geometry& geometry = table.geometry();
    // Remembers the first block met in each cell; a second is compared with it, and a third is
    // refused.
    std::vector<const Block*> firstBlocks(geometry.cellCount());
    std::vector<bool> shared(geometry.cellCount());
    for (const Flow* flow : table.flows()) {
        for (const Block* block = flow->head(); block; block = block->tail) {
            if (flow->isBlocker) {
                // As sharing needs a branch or a bridge on both sides, this also keeps a blocker
                // alone in its cell.
                require(!block->isBranch && !block->isBridge, "a blocker is shared");
            } else {
                checkPathBlock(geometry, *block);
            }
            const int number = geometry.cellNumber(*block);
            if (!firstBlocks[number]) {
                firstBlocks[number] = block;
                continue;
            }
            require(!shared[number], "three flows share a cell");
            shared[number] = true;
            checkSharedCell(*firstBlocks[number], *block);
        }
    }
    // Counts the null entries of `mMap`, where `readFlows` does not enter blocks under a bridge,
    // so such a block alone does not fill its cell.
    require(table.spaceCount() == 0, "a cell lies on no flow");
}

CellRecord recordOf(const Block& block) {
    CellRecord record{
        .index = block.index, .cell = block.cell(), .isBranch = block.isBranch, .isBridge = block.isBridge};
    // Without a partner these fields stay unset, and `readFlows` then takes the cell for a plain
    // one.
    if (const Block* partner = block.connect) {
        record.partnerX = partner->x;
        record.partnerY = partner->y;
        record.partnerIndex = partner->index;
        record.partnerGroup = partner->group;
    }
    if (block.topBridge != NO_GROUP) record.topBridge = block.topBridge;
    return record;
}

}  // namespace

void Table::createFromData(const Value& record) {
    // A null record leaves the table unchanged; `getRawData` gives one for a table without a map.
    if (record.isNull()) return;
    const LevelRecord level = fromValue<LevelRecord>(record).value_or(LevelRecord{});
    checkGeometry(level.geometry);

    Table table(level.geometry.width, level.geometry.height, level.geometry.type);
    // The record does not supply `min`, and the move would otherwise replace the caller's setting.
    table.min = min;
    table.readFlows(level);
    checkCells(table);
    *this = std::move(table);
}

Value Table::getRawData() const {
    if (mMap.empty()) return {};
    LevelRecord level{.geometry = mGeometry, .flowCount = static_cast<int>(mFlows.size())};
    for (const Flow* flow : mFlows) {
        GroupRecord group{.group = flow->group, .isBlocker = flow->isBlocker};
        for (const Block* block : flow->blocks()) group.cells.push_back(recordOf(*block));
        level.groups[std::to_string(flow->group)] = std::move(group);
    }
    return toValue(level);
}

void Table::readFlows(const LevelRecord& level) {
    mMap.assign(length(), nullptr);
    // Links wait for a second pass, because a partner may belong to a group that is read later.
    std::vector<std::pair<Block*, const CellRecord*>> sharedCells;
    for (const GroupRecord* group : checkedGroups(level)) {
        Flow& flow = addFlow(group->group);
        flow.isBlocker = group->isBlocker;
        for (const CellRecord& record : group->cells) {
            // Must hold before the cell's number is used as an index into `mMap`.
            require(mGeometry.contains(record.cell), "a cell lies off the board");
            Block& block = newBlock(record.cell);
            block.isBlocker = flow.isBlocker;
            if (record.partnerX) {
                block.isBranch = record.isBranch;
                // A cell marked as both counts as a branch.
                block.isBridge = record.isBridge && !record.isBranch;
                block.topBridge = record.topBridge.value_or(NO_GROUP);
                sharedCells.emplace_back(&block, &record);
            }
            flow.push(block);
            if (!block.isUnderBridge()) mMap[mGeometry.cellNumber(block)] = &block;
        }
    }
    for (const auto& [block, record] : sharedCells) {
        if (!record->partnerY || !record->partnerGroup) continue;
        // A partner that is not found leaves the link null; one that is found must be another
        // block in the same cell.
        block->connect = findBlock(*record->partnerGroup, {*record->partnerX, *record->partnerY});
        require(!block->connect || (block->connect != block && block->connect->cell() == block->cell()),
                "a partner is not the other block of its cell");
    }
}

// Returns the first match from the head of the flow, or null.
Block* Table::findBlock(int group, Coord cell) const {
    for (const Flow* flow : mFlows) {
        if (flow->group != group) continue;
        for (Block* block = flow->head(); block; block = block->tail) {
            if (block->cell() == cell) return block;
        }
    }
    return nullptr;
}

}  // namespace ol
