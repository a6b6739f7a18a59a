/*
 * Judges a finished puzzle by the cells of its flows, leaving blockers out: whether it is worth
 * playing, how hard it is, and which puzzles count as the same. The difficulty also plays the
 * puzzle on its network, drawing forced links until none is left. The shape is found by writing
 * the solution down in each of its turns and mirror images and keeping the smallest text.
 */
#include "tools/puzzles/measures.h"

#include <algorithm>
#include <numeric>

#include "tools/puzzles/network.h"

namespace ol {
namespace {

/// At most one flow in so many is of the shortest length, or without a bend.
constexpr int FLOWS_PER_SHORTEST = 5;
constexpr int FLOWS_PER_STRAIGHT = 3;
constexpr int DETOUR_WEIGHT = 2;
constexpr int OPEN_STEP_WEIGHT = 2;

using Path = std::vector<Coord>;

std::vector<Path> pathsOf(const Table& table) {
    std::vector<Path> paths;
    for (const Flow* flow : table.flows()) {
        if (flow->isBlocker) continue;
        Path& path = paths.emplace_back();
        for (const Block* block : flow->blocks()) path.push_back(block->cell());
    }
    return paths;
}

// Looks at three cells in a row, so a path of one or two cells has no bend.
int bendsOf(const Geometry& geometry, const Path& path) {
    int bends = 0;
    for (std::size_t at = 2; at < path.size(); ++at)
        bends += !geometry.isStraight(path[at - 2], path[at - 1], path[at]);
    return bends;
}

/// Coordinates in which a step is the same everywhere: on a hexagonal board the rows run south-east.
Coord onLattice(const Geometry& geometry, Coord cell) {
    // Neighbouring columns are staggered by half a cell, and taking off half the column number
    // straightens them. Cells (2, 4) and (3, 4) become (2, 3) and (3, 2), while (4, 4) becomes (4,
    // 2).
    return geometry.isHex() ? Coord{cell.x, cell.y - (cell.x + 1) / 2} : cell;
}

int detourOf(const Geometry& geometry, const Path& path) {
    const Coord from = onLattice(geometry, path.front());
    const Coord to = onLattice(geometry, path.back());
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int straight = std::abs(dx) + std::abs(dy);
    // On a hexagonal board one step can change both coordinates in opposite directions. For dx 2
    // and dy -1 this gives (3 + 1) / 2 = 2 steps, for dx 2 and dy 1 it gives (3 + 3) / 2 = 3.
    const int distance = geometry.isHex() ? (straight + std::abs(dx + dy)) / 2 : straight;
    return static_cast<int>(path.size()) - 1 - distance;
}

/// A player who never looks ahead: draws a step only where a cell has no other way left.
class ForcedMoves {
public:
    // At first each node is a piece of its own, so piece numbers are node numbers, and just the
    // ends have a colour.
    explicit ForcedMoves(const Table& table)
        : mNetwork(table.geometry(), nodesOf(table)), mPieceOf(mNetwork.size()) {
        std::iota(mPieceOf.begin(), mPieceOf.end(), 0);
        for (const Node& node : mNetwork.nodes) {
            mMissing.push_back(node.degree());
            mColourOf.push_back(node.isEnd() ? node.flow : NO_COLOUR);
        }
    }

    /// The steps of the solution that are left when that player is stuck.
    int openSteps() {
        // A link drawn late in a pass may force one at a node already visited, so passes repeat
        // until one draws nothing.
        for (bool moved = true; moved;) {
            moved = false;
            for (int node = 0; node < mNetwork.size(); ++node) moved |= drawForcedLinks(node);
        }
        // A link that is not drawn is missing at both of its nodes, hence the half. A flow of 5
        // cells starts with 1 + 2 + 2 + 2 + 1 = 8 missing, which are 4 steps.
        return std::accumulate(mMissing.begin(), mMissing.end(), 0) / 2;
    }

private:
    static constexpr int NO_COLOUR = -1;

    bool drawForcedLinks(int node) {
        std::vector<int> open = mNetwork.linksOf[node];
        std::erase_if(open, [this](int link) { return !isPossible(mNetwork.links[link]); });
        // Links are forced when there are no more of them than the node lacks: an inner cell with
        // two possible links draws both, and with three it waits.
        if (open.empty() || std::ssize(open) > mMissing[node]) return false;
        for (const int link : open) draw(mNetwork.links[link]);
        return true;
    }

    // Refuses a link that would close a loop, join two colours or give a node too many links. The
    // smaller colour is NO_COLOUR unless both pieces have one.
    bool isPossible(Network::Link link) const {
        const int piece = mPieceOf[link.from];
        const int other = mPieceOf[link.to];
        const bool clash =
            mColourOf[piece] != mColourOf[other] && std::min(mColourOf[piece], mColourOf[other]) != NO_COLOUR;
        return piece != other && !clash && mMissing[link.from] > 0 && mMissing[link.to] > 0;
    }

    void draw(Network::Link link) {
        const int piece = mPieceOf[link.from];
        const int other = mPieceOf[link.to];
        --mMissing[link.from];
        --mMissing[link.to];
        // NO_COLOUR is below every flow number, so the maximum passes a known colour on to the
        // joined piece.
        mColourOf[piece] = std::max(mColourOf[piece], mColourOf[other]);
        std::ranges::replace(mPieceOf, other, piece);
    }

    // Has to be declared before mPieceOf, whose initialiser asks for its size.
    Network mNetwork;
    /// By node: the links that it still lacks, and the piece of path that it belongs to.
    std::vector<int> mMissing;
    std::vector<int> mPieceOf;
    /// By piece.
    std::vector<int> mColourOf;
};

/// The same for paths that differ only by a shift, their order or their directions.
std::string textOf(std::vector<Path> paths) {
    // Needs at least one path, and none may be empty.
    Coord origin = paths.front().front();
    for (Path& path : paths) {
        if (path.back() < path.front()) std::ranges::reverse(path);
        origin = std::min(origin, std::ranges::min(path));
    }
    std::ranges::sort(paths);
    std::string text;
    for (const Path& path : paths) {
        // The length keeps paths apart: without it, paths of 3 and 4 cells could read like one of
        // 7.
        text += static_cast<char>(path.size());
        for (const Coord cell : path)
            text += {static_cast<char>(cell.x - origin.x), static_cast<char>(cell.y - origin.y)};
    }
    return text;
}

}  // namespace

bool isWorthPlaying(const Table& table) {
    const std::vector<Path> paths = pathsOf(table);
    int shortest = 0;
    int straight = 0;
    for (const Path& path : paths) {
        if (path.size() < SHORTEST_FLOW) return false;
        shortest += path.size() == SHORTEST_FLOW;
        straight += bendsOf(table.geometry(), path) == 0;
    }
    const int flows = static_cast<int>(paths.size());
    // With 9 flows, one may be of the shortest length and three may be straight. With 2 flows one
    // may still be short, but none straight.
    return shortest <= std::max(1, flows / FLOWS_PER_SHORTEST) && straight <= flows / FLOWS_PER_STRAIGHT;
}

int difficultyOf(const Table& table) {
    int difficulty = OPEN_STEP_WEIGHT * ForcedMoves(table).openSteps();
    for (const Path& path : pathsOf(table)) {
        // A flow of 6 cells on a square board whose ends are 3 steps apart leaves the shortest way
        // by 2; with 2 bends it adds 6 + 2 * 2 + 2 = 12.
        difficulty += static_cast<int>(path.size());
        difficulty += DETOUR_WEIGHT * detourOf(table.geometry(), path) + bendsOf(table.geometry(), path);
    }
    return difficulty;
}

std::string shapeOf(const Table& table) {
    const Geometry& geometry = table.geometry();
    std::vector<Path> paths = pathsOf(table);
    const auto transform = [&paths](auto move) {
        for (Path& path : paths) std::ranges::transform(path, path.begin(), move);
    };
    // Must come before the turns, which are right for a hexagonal board in these coordinates only.
    transform([&](Coord cell) { return onLattice(geometry, cell); });

    std::vector<std::string> images;
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int turn = 0; turn < geometry.sideCount(); ++turn) {
            images.push_back(textOf(paths));
            // A quarter turn on a square board, a sixth on a hexagonal one. After the inner loop
            // the paths are back where they began, ready to be mirrored.
            transform([&](Coord cell) {
                return Coord{-cell.y, geometry.isHex() ? cell.x + cell.y : cell.x};
            });
        }
        transform([](Coord cell) { return Coord{cell.y, cell.x}; });
    }
    return (geometry.isHex() ? "hexagonal" : "square") + std::ranges::min(images);
}

}  // namespace ol
