#pragma once

#include <string>

#include "game/engine/geometry.h"

namespace ol {

class Flow;

inline constexpr int NO_GROUP = -1;
inline constexpr int BLOCKER_GROUP = 999;

/// One cell of one flow. Its table owns it.
struct Block : Coord {
    explicit Block(Coord cell = {}, int group = NO_GROUP) : Coord(cell), group(group) {}

    /// The previous block of its flow.
    Block* head = nullptr;
    /// The next block of its flow.
    Block* tail = nullptr;
    /// The partner: the other flow's block in the same cell, at a branch point or a bridge.
    Block* connect = nullptr;
    bool isHead = false;
    bool isTail = false;
    bool isBridge = false;
    bool isBlocker = false;
    bool isBranch = false;
    /// At a bridge, the group of the flow that is drawn on top.
    int topBridge = NO_GROUP;
    int group;
    int index = 0;
    Flow* flow = nullptr;

    Coord cell() const { return *this; }
    /// First or last of its flow; the blocker flow has such blocks too.
    bool isEnd() const { return isHead || isTail; }
    /// The lower block of a bridge, which the cell map does not hold.
    bool isUnderBridge() const { return topBridge != NO_GROUP && topBridge != group; }

    std::string toString() const;
};

}  // namespace ol
