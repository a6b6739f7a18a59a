#pragma once

#include <vector>

#include "game/engine/block.h"

namespace ol {

/// One path of the solution, or the list of blocker cells: a doubly linked list threaded through blocks
/// that it does not own.
class Flow {
public:
    explicit Flow(int group) : group(group) {}
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;

    /// Its number among the coloured flows, from 0. The board writes it at each load.
    int index = 0;
    const int group;
    /// It took part in a length swap of the generator.
    bool dirty = false;
    bool isBlocker = false;

    Block* head() const { return mHead; }
    Block* tail() const { return mTail; }
    int length() const { return mLength; }
    /// From head to tail.
    std::vector<Block*> blocks() const;

    void push(Block& block) { link(mTail, block, nullptr); }
    void unshift(Block& block) { link(nullptr, block, mHead); }
    /// The block that leaves is parted from its partner. Both throw `std::out_of_range` on an empty flow.
    Block& pop() { return remove(mTail); }
    Block& shift() { return remove(mHead); }
    /// Puts `block` between `a` and `b` when one directly follows the other.
    void insert(Block& a, Block& b, Block& block);
    /// Moves the run from `myBlock` to the tail onto `other`, at its head when `extBlock` is a head, provided
    /// that the run is the shorter part. False when the flow cannot be split at `myBlock`.
    bool fuse(Block& myBlock, Flow& other, const Block& extBlock);

    std::string toString() const;

private:
    void link(Block* before, Block& block, Block* after);
    void unlink(Block& block);
    void join(Block* before, Block* after);
    Block& remove(Block* block);

    Block* mHead = nullptr;
    Block* mTail = nullptr;
    int mLength = 0;
};

}  // namespace ol
