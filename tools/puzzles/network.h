#pragma once

#include <vector>

#include "game/engine/table.h"

namespace ol {

/// A place for one path. A plain cell has one node, a branch point one for each of its flows, a bridge
/// one for each lane, and a blocker none.
struct Node {
    enum class Kind { Plain, End, TopLane, UnderLane };
    static constexpr unsigned EVERY_SIDE = ~0U;

    Coord cell;
    Kind kind = Kind::Plain;
    /// One bit for each side through which a path may pass.
    unsigned sides = EVERY_SIDE;
    /// The flow that the solution lays through it, counted from 0, when it belongs to a finished puzzle.
    int flow = -1;

    static Node lane(Coord cell, Kind kind, int side, int otherSide) {
        return {cell, kind, 1U << side | 1U << otherSide};
    }

    bool isEnd() const { return kind == Kind::End; }
    bool isLane() const { return kind == Kind::TopLane || kind == Kind::UnderLane; }
    bool opens(int side) const { return sides >> side & 1; }
    /// How many links a path through it uses.
    int degree() const { return isEnd() ? 1 : 2; }
};

/// A node for every block of the solution: flow after flow, from head to tail. The lower lane of
/// a bridge is open on every side that the top lane does not use, as it is to a player.
std::vector<Node> nodesOf(const Table& table);

/// A board as a graph, in which bridges and branch points need no rules of their own.
struct Network {
    struct Link {
        int from;
        int to;

        int otherEnd(int node) const { return node == from ? to : from; }
    };

    Network(const Geometry& geometry, std::vector<Node> nodes);

    int size() const { return static_cast<int>(nodes.size()); }
    /// The nodes that share the cell of `node`, itself included.
    const std::vector<int>& twinsOf(int node) const { return nodesAt[geometry.cellNumber(nodes[node].cell)]; }

    Geometry geometry;
    std::vector<Node> nodes;
    /// Every step that a path may take, from the lower node to the higher.
    std::vector<Link> links;
    /// By node.
    std::vector<std::vector<int>> linksOf;
    /// By cell number.
    std::vector<std::vector<int>> nodesAt;
};

}  // namespace ol
