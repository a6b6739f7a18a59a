#pragma once

#include "game/engine/geometry.h"
#include "platform/data/record.h"

/// One puzzle as a content file stores it.
namespace ol {

struct CellRecord {
    int index = 0;
    Coord cell;
    /// The two flags and `topBridge` count only in a cell that names a partner.
    bool isBranch = false;
    bool isBridge = false;
    std::optional<int> partnerX;
    std::optional<int> partnerY;
    std::optional<int> partnerIndex;
    std::optional<int> partnerGroup;
    std::optional<int> topBridge;

    static void fields(auto& self, auto&& field) {
        field("i", self.index);
        field("x", self.cell.x);
        field("y", self.cell.y);
        field("b", self.isBranch);
        field("r", self.isBridge);
        field("cx", self.partnerX);
        field("cy", self.partnerY);
        field("ci", self.partnerIndex);
        field("cg", self.partnerGroup);
        field("ctb", self.topBridge);
    }
};

struct GroupRecord {
    int group = 0;
    bool isBlocker = false;
    /// From head to tail.
    std::vector<CellRecord> cells;

    static void fields(auto& self, auto&& field) {
        field("g", self.group);
        field("b", self.isBlocker);
        field("f", self.cells);
    }
};

struct LevelRecord {
    Geometry geometry;
    int flowCount = 0;
    /// Written under their group numbers; a reader ignores the keys.
    std::map<std::string, GroupRecord> groups;

    static void fields(auto& self, auto&& field) {
        field("w", self.geometry.width);
        field("h", self.geometry.height);
        field("t", self.geometry.type);
        field("l", self.flowCount);
        field("f", self.groups);
    }
};

}  // namespace ol
