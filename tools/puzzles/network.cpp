/*
 * Builds the graph on which paths are drawn, either from the blocks of a solved table or from
 * given nodes. Bridges and branch points turn into nodes that share a cell, and the open sides of
 * each node decide which links exist.
 */
#include "tools/puzzles/network.h"

namespace ol {
namespace {

Node nodeOf(const Geometry& geometry, const Block& block) {
    if (!block.isBridge) return {block.cell(), block.isEnd() ? Node::Kind::End : Node::Kind::Plain};
    const Block& top = block.isUnderBridge() ? *block.connect : block;
    // The top lane must have a block before and after it. If it uses sides 0 and 2, its mask is 5,
    // and the complement below opens sides 1 and 3 on a square board.
    const Node lane = Node::lane(top.cell(), Node::Kind::TopLane, *geometry.sideTowards(top, *top.head),
                                 *geometry.sideTowards(top, *top.tail));
    return &block == &top ? lane : Node{block.cell(), Node::Kind::UnderLane, ~lane.sides};
}

}  // namespace

std::vector<Node> nodesOf(const Table& table) {
    std::vector<Node> nodes;
    int number = 0;
    for (const Flow* flow : table.flows()) {
        if (flow->isBlocker) continue;
        for (const Block* block : flow->blocks()) {
            nodes.emplace_back(nodeOf(table.geometry(), *block)).flow = number;
        }
        ++number;
    }
    return nodes;
}

// The sizes come from the member nodes, which is declared earlier and so already filled.
Network::Network(const Geometry& geometry, std::vector<Node> allNodes)
    : geometry(geometry), nodes(std::move(allNodes)), linksOf(nodes.size()), nodesAt(geometry.cellCount()) {
    for (int node = 0; node < size(); ++node) nodesAt[geometry.cellNumber(nodes[node].cell)].push_back(node);

    for (int from = 0; from < size(); ++from) {
        for (int side = 0; side < geometry.sideCount(); ++side) {
            const Coord cell = geometry.neighbour(nodes[from].cell, side);
            if (!nodes[from].opens(side) || !geometry.contains(cell)) continue;
            for (const int to : nodesAt[geometry.cellNumber(cell)]) {
                // Two neighbours find each other from both sides; the link is made from the lower
                // one.
                if (to < from || !nodes[to].opens(geometry.oppositeSide(side))) continue;
                // Notes the number that the link gets when it is appended below.
                for (const int node : {from, to}) linksOf[node].push_back(static_cast<int>(links.size()));
                links.push_back({from, to});
            }
        }
    }
}

}  // namespace ol
