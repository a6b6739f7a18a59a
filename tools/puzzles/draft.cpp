/*
 * Covers a network of nodes with paths and improves them by simulated annealing. The constructor
 * adopts what it can of a generated sketch and gives each node left over a path of its own. From
 * then on `anneal` splits paths or moves pieces between neighbours: `canAppend` refuses moves that
 * break the rules, and the costs decide on the rest. `mPaths` and `mPathOf` describe the same
 * division from two sides and must change together. `isFinished` tells whether the outcome meets
 * the demands before `toLevelRecord` is worth calling.
 */
#include "tools/puzzles/draft.h"

#include <algorithm>
#include <cmath>

#include "game/engine/level_record.h"
#include "tools/puzzles/measures.h"

namespace ol {
namespace {

/// By the number of cells; a longer path costs nothing.
constexpr std::array SHORT_PATH_COSTS{0.0, 2.4, 1.9, 1.0, 0.45, 0.15};
// Counted for each end. It only discourages such ends during annealing, whereas `isFinished`
// rejects them outright.
constexpr double END_ON_BRIDGE_COST = 1.5;
/// For each path more or fewer than wanted.
constexpr double WRONG_COUNT_COST = 1.5;

constexpr double HOT = 0.6;
constexpr double COLD = 0.15;
constexpr int STEPS_PER_NODE = 300;
constexpr double SPLIT_CHANCE = 0.1;
constexpr int SKETCH_TURN_LIMIT = 4;

/// Flows from the generator's steps alone: valid paths, but short, with gaps, and seldom a fair puzzle.
Table sketchFlows(const Geometry& geometry, int flowCount, Random& chance) {
    Table table(geometry.width, geometry.height, geometry.type);
    table.generate(flowCount);
    const std::vector<int> sizes = table.generateSizeTable(chance);
    for (int flow = 0; flow < std::ssize(sizes); ++flow) {
        for (const Coord cell : table.findEmptySpacePoints(chance, sizes[flow], true, SKETCH_TURN_LIMIT)) {
            table.addSpot(flow, cell.x, cell.y);
        }
    }
    table.removeEmptySpace(chance, static_cast<int>(sizes.size()));
    table.fillEmptySpace();
    table.removeTooShort();
    table.doSwap();
    return table;
}

}  // namespace

Draft::Draft(const Network& network, int wantedFlows, Random& chance)
    : mNetwork(network), mWantedFlows(wantedFlows), mChance(chance), mPathOf(network.size(), -1) {
    adopt(sketchFlows(network.geometry, wantedFlows, chance));
    // This picks up gaps in the sketch and the nodes of cells that hold several, which `adopt`
    // skips.
    for (int node = 0; node < network.size(); ++node) {
        if (mPathOf[node] < 0) startPath({&node, 1});
    }
}

/// Takes over the plain cells of the sketch's flows, and breaks a flow wherever it breaks the rules.
void Draft::adopt(const Table& sketch) {
    for (const Flow* flow : sketch.flows()) {
        for (const Block* block : flow->blocks()) {
            const std::vector<int>& nodes = mNetwork.nodesAt[mNetwork.geometry.cellNumber(*block)];
            // Cells without a node or with several are passed over, so a flow that runs through
            // one is broken there.
            if (nodes.size() != 1) continue;
            const int path = pathCount() - 1;
            // The block must continue from the very cell where the newest path ends; after a
            // skipped cell it does not, and a new path starts.
            const bool follows =
                path >= 0 && block->head && mNetwork.nodes[mPaths[path].back()].cell == block->head->cell();
            if (follows && canAppend(path, nodes)) {
                append(path, nodes);
            } else {
                startPath(nodes);
            }
        }
    }
}

void Draft::anneal() {
    const int steps = STEPS_PER_NODE * mNetwork.size();
    for (int step = 0; step < steps; ++step) {
        // Falls evenly from 0.6 towards 0.15; halfway it is 0.375.
        const double temperature = HOT + (COLD - HOT) * step / steps;
        if (mChance.uniform() < SPLIT_CHANCE) {
            trySplit(temperature);
        } else {
            tryTakeOver(temperature);
        }
    }
}

bool Draft::isFinished() const {
    return pathCount() == mWantedFlows && std::ranges::all_of(mPaths, [this](const Path& path) {
               return path.size() >= SHORTEST_FLOW && !mNetwork.nodes[path.front()].isLane() &&
                      !mNetwork.nodes[path.back()].isLane();
           });
}

Value Draft::toLevelRecord() const {
    const Geometry& geometry = mNetwork.geometry;
    LevelRecord level{.geometry = geometry};
    for (int group = 0; group < pathCount(); ++group) {
        GroupRecord& record = level.groups[std::to_string(group)] = {.group = group};
        for (const int node : mPaths[group]) record.cells.push_back(recordOf(node));
        // Puts the branch cell last. One reversal is enough, since `canAppend` never lets both
        // ends of a longer path be branches.
        if (record.cells.front().isBranch) std::ranges::reverse(record.cells);
    }
    GroupRecord blockers{.group = BLOCKER_GROUP, .isBlocker = true};
    for (int number = 0; number < geometry.cellCount(); ++number) {
        if (mNetwork.nodesAt[number].empty()) blockers.cells.push_back({.cell = geometry.cellAt(number)});
    }
    if (!blockers.cells.empty()) level.groups[std::to_string(BLOCKER_GROUP)] = blockers;
    // The blocker group, if there is one, is counted too.
    level.flowCount = static_cast<int>(level.groups.size());
    return toValue(level);
}

CellRecord Draft::recordOf(int node) const {
    const Node& own = mNetwork.nodes[node];
    CellRecord record{.cell = own.cell, .isBranch = own.isEnd(), .isBridge = own.isLane()};
    for (const int twin : mNetwork.twinsOf(node)) {
        // Tested before the node itself is skipped, so that a top lane can name its own path.
        if (mNetwork.nodes[twin].kind == Node::Kind::TopLane) record.topBridge = mPathOf[twin];
        if (twin == node) continue;
        record.partnerX = own.cell.x;
        record.partnerY = own.cell.y;
        record.partnerIndex = 0;
        record.partnerGroup = mPathOf[twin];
    }
    return record;
}

void Draft::trySplit(double temperature) {
    // Drawing a node, not a path, makes a path of ten nodes ten times as likely to be chosen as a
    // single one.
    const int path = mPathOf[mChance.below(mNetwork.size())];
    const std::span<const int> whole = mPaths[path];
    if (whole.size() < 2) return;
    // Between 1 and size - 1, so neither part is empty.
    const std::size_t kept = 1 + mChance.below(whole.size() - 1);
    // Splitting 6 plain cells into 3 and 3 costs 1.0 + 1.0 - 0, plus 1.5 if the number of paths
    // was right, or minus 1.5 if there were too few.
    const double extraCost =
        costOf(whole.first(kept)) + costOf(whole.subspan(kept)) - costOf(whole) + costOfAdding(1);
    if (!accepts(extraCost, temperature)) return;
    // The tail is copied before `startPath` lets `mPaths` grow, and the old path is then found
    // again by its index, as growth may move the paths.
    startPath(Path(whole.begin() + kept, whole.end()));
    mPaths[path].resize(kept);
}

/// The end of a path steps onto a neighbouring path and takes that path's cells from there to one end.
void Draft::tryTakeOver(double temperature) {
    const int taker = mChance.below(pathCount());
    Path& own = mPaths[taker];
    // Reversing changes nothing about a path but which end is at the back, so either end can make
    // the move.
    if (mChance.below(2) == 0) std::ranges::reverse(own);
    const std::vector<int>& links = mNetwork.linksOf[own.back()];
    if (links.empty()) return;
    const int entry = mNetwork.links[links[mChance.below(links.size())]].otherEnd(own.back());
    const int giver = mPathOf[entry];
    // Stepping onto its own path would close a loop.
    if (giver == taker) return;

    Path& other = mPaths[giver];
    if (mChance.below(2) == 0) std::ranges::reverse(other);
    // If the other path is 4 5 6 7 and the entry is 6, then 4 5 is kept and 6 7 changes hands,
    // joined at 6.
    const std::span<const int> kept(other.begin(), std::ranges::find(other, entry));
    const std::span<const int> run = std::span(other).subspan(kept.size());
    // When nothing is kept, the giver vanishes: the number of paths falls by one, and `costOf`
    // must not be asked for the ends of an empty span.
    const double extraCost = costOf(own.front(), run.back(), own.size() + run.size()) - costOf(own) -
                             costOf(other) + (kept.empty() ? costOfAdding(-1) : costOf(kept));
    if (!canAppend(taker, run) || !accepts(extraCost, temperature)) return;
    // `run` looks into `other`, so it must be copied before the resize cuts it off. Dropping comes
    // last because it can renumber a path and end the life of the references.
    append(taker, run);
    other.resize(kept.size());
    dropIfEmpty(giver);
}

bool Draft::canAppend(int path, std::span<const int> run) const {
    const Path& own = mPaths[path];
    const auto isBranch = [this](int node) { return mNetwork.nodes[node].isEnd(); };
    // These three tests keep branch nodes at the ends of a path, and at no more than one of them.
    if (own.size() > 1 && isBranch(own.back())) return false;
    if (run.size() > 1 && isBranch(run.front())) return false;
    if (isBranch(own.front()) && isBranch(run.back())) return false;

    // The joint is the one contact allowed. A second would mean that the path runs alongside
    // itself, which leaves a shortcut between its cells.
    int contacts = 0;
    for (const int node : run) {
        for (const int link : mNetwork.linksOf[node]) {
            if (mPathOf[mNetwork.links[link].otherEnd(node)] == path && ++contacts > 1) return false;
        }
        // One path may not use two nodes that are twins, such as both lanes of a bridge.
        for (const int twin : mNetwork.twinsOf(node)) {
            if (mPathOf[twin] == path) return false;
        }
    }
    return true;
}

void Draft::startPath(std::span<const int> run) {
    mPaths.emplace_back();
    append(pathCount() - 1, run);
}

// Does not remove the nodes from the path that held them; the caller must cut that one.
void Draft::append(int path, std::span<const int> run) {
    mPaths[path].insert(mPaths[path].end(), run.begin(), run.end());
    for (const int node : run) mPathOf[node] = path;
}

void Draft::dropIfEmpty(int path) {
    if (!mPaths[path].empty()) return;
    // The last path moves into the empty slot, and `append` updates `mPathOf` for its nodes. Path
    // numbers therefore do not outlast this call.
    if (path != pathCount() - 1) append(path, mPaths.back());
    mPaths.pop_back();
}

// A lone lane node is both first and last, so it costs 2.4 + 2 * 1.5 = 5.4.
double Draft::costOf(int first, int last, std::size_t length) const {
    const int endsOnBridges = mNetwork.nodes[first].isLane() + mNetwork.nodes[last].isLane();
    return (length < SHORT_PATH_COSTS.size() ? SHORT_PATH_COSTS[length] : 0) +
           endsOnBridges * END_ON_BRIDGE_COST;
}

double Draft::costOf(std::span<const int> path) const {
    return costOf(path.front(), path.back(), path.size());
}

// With 7 paths where 6 are wanted, one more costs 1.5 and one fewer gains 1.5.
double Draft::costOfAdding(int paths) const {
    const int surplus = pathCount() - mWantedFlows;
    return (std::abs(surplus + paths) - std::abs(surplus)) * WRONG_COUNT_COST;
}

// A move that costs 1.5 passes about 8 times in 100 at temperature 0.6, but hardly ever at 0.15.
// This lets early steps climb out of a poor arrangement and late ones settle.
bool Draft::accepts(double extraCost, double temperature) {
    return extraCost <= 0 || mChance.uniform() < std::exp(-extraCost / temperature);
}

}  // namespace ol
