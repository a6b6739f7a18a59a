/*
 * Maintains a path of blocks whose links, end flags, group and flow pointer live in the blocks
 * themselves. Insertions go through `link` and removals through `unlink`, and both rely on `join`
 * to keep neighbour pointers, end flags and the flow's two ends in step. A block must leave its
 * old flow before it is linked into another, because linking overwrites its pointers without
 * telling that flow.
 */
#include "game/engine/flow.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ol {
namespace {

constexpr int SHORTEST_FUSED_RUN = 3;
constexpr int SHORTEST_FUSE_REMAINDER = 2;

// The result is a snapshot, so a caller can relink the blocks while it loops over them.
std::vector<Block*> blocksFrom(Block* first) {
    std::vector<Block*> blocks;
    for (Block* block = first; block; block = block->tail) blocks.push_back(block);
    return blocks;
}

}  // namespace

std::vector<Block*> Flow::blocks() const {
    return blocksFrom(mHead);
}

void Flow::insert(Block& a, Block& b, Block& block) {
    if (a.tail == &b) {
        link(&a, block, &b);
    } else if (b.tail == &a) {
        link(&b, block, &a);
    }
}

bool Flow::fuse(Block& myBlock, Flow& other, const Block& extBlock) {
    if (myBlock.group != group) return false;
    const std::vector<Block*> run = blocksFrom(&myBlock);
    const int moving = static_cast<int>(run.size());
    const int staying = mLength - moving;
    if (moving < SHORTEST_FUSED_RUN || staying < SHORTEST_FUSE_REMAINDER) return false;
    // In a flow of 10, splitting at the eighth block moves 3 and leaves 7. Splitting at the fourth
    // would move 7 and leave 3, so the answer is true but nothing moves.
    if (moving >= staying) return true;

    // Read before the loop, because the first `unshift` takes the head flag away from the other
    // flow's old head. Either way `myBlock` ends up next to that flow's old end; at the head the
    // run is reversed.
    const bool atHead = extBlock.isHead;
    for (Block* block : run) {
        unlink(*block);
        atHead ? other.unshift(*block) : other.push(*block);
    }
    return true;
}

std::string Flow::toString() const {
    std::string text;
    for (const Block* block : blocks()) {
        text += fmt::format("{{{},{},{},{} L:{} x:{} r:{} b:{}}},", block->x, block->y, block->isHead,
                            block->isTail, mLength, block->isBlocker, block->isBridge, block->isBranch);
    }
    text += " ||||";
    return mHead ? text + mHead->toString() + mTail->toString() : text;
}

void Flow::link(Block* before, Block& block, Block* after) {
    block.flow = this;
    block.group = group;
    join(before, &block);
    join(&block, after);
    ++mLength;
}

void Flow::unlink(Block& block) {
    // The neighbours are joined first, while the block's own pointers still lead to them.
    join(block.head, block.tail);
    --mLength;
    block.head = block.tail = nullptr;
    block.isHead = block.isTail = false;
    block.flow = nullptr;
    block.group = NO_GROUP;
}

/// Makes `after` follow `before`; where one is missing, the other becomes that end of the flow.
void Flow::join(Block* before, Block* after) {
    if (before) {
        before->tail = after;
        before->isTail = !after;
    } else {
        mHead = after;
    }
    if (after) {
        after->head = before;
        after->isHead = !before;
    } else {
        mTail = before;
    }
}

Block& Flow::remove(Block* block) {
    if (!block) throw std::out_of_range("link list empty");
    unlink(*block);
    if (block->connect) {
        block->connect->connect = nullptr;
        block->connect = nullptr;
        block->isBridge = block->isBranch = false;
    }
    return *block;
}

}  // namespace ol
