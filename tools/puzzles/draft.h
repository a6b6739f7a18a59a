#pragma once

#include "platform/runtime/random.h"
#include "tools/puzzles/network.h"

namespace ol {

struct CellRecord;

/// A cover of a layout by paths, which simulated annealing turns into the solution of a puzzle.
///
/// Every node is always on exactly one path. No path runs beside or across itself, passes through a branch
/// point or ends at two of them. What annealing has to get rid of is short paths, paths that end on a
/// bridge, and having more or fewer paths than wanted.
class Draft {
public:
    /// Starts from the flows that the table's generator steps lay out, as far as they keep the rules.
    Draft(const Network& network, int wantedFlows, Random& chance);

    /// Heats the cover and lets it cool.
    void anneal();
    /// It has the wanted number of paths, and each of them could be a flow.
    bool isFinished() const;
    /// The finished cover as a level record. No flow has a branch point for its head, so a hint draws it
    /// in its own colour.
    Value toLevelRecord() const;

private:
    using Path = std::vector<int>;

    int pathCount() const { return static_cast<int>(mPaths.size()); }
    CellRecord recordOf(int node) const;

    void adopt(const Table& sketch);
    void trySplit(double temperature);
    void tryTakeOver(double temperature);
    bool canAppend(int path, std::span<const int> run) const;
    void startPath(std::span<const int> run);
    void append(int path, std::span<const int> run);
    void dropIfEmpty(int path);
    double costOf(int first, int last, std::size_t length) const;
    double costOf(std::span<const int> path) const;
    double costOfAdding(int paths) const;
    bool accepts(double extraCost, double temperature);

    const Network& mNetwork;
    int mWantedFlows;
    Random& mChance;
    std::vector<Path> mPaths;
    /// By node.
    std::vector<int> mPathOf;
};

}  // namespace ol
