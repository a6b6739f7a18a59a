#pragma once

#include <map>
#include <span>

#include "game/board/cell_map.h"
#include "game/engine/table.h"

namespace ol {

/// A path as the player sees it at this moment.
struct ShownPath {
    std::span<const Cell> cells;
    /// The flow whose colour it wears; `NO_GROUP` for a path out of a branch point, which has none yet.
    int group;
    /// False for what a stroke in progress is still changing: its own path, and the paths that it cuts.
    bool settled;
};

/// The play on one puzzle: the player's paths, the stroke that changes them, and the counters.
///
/// A stroke is `startFlow`, any number of `updateFlow`s and `endFlow`. The committed paths stay as they are
/// until it ends, so whatever it cuts on its way comes back when it retreats.
///
/// A path is kept under its flow's group number. One that leaves a branch point may still become either of
/// two flows, and has a temporary id until it reaches an end point.
///
/// Between strokes a bridge holds at most one path in each lane, a branch point at most two paths, and
/// every other cell one. So `fillCount` reaches `totalFill` only on a full board.
class StrokeRules {
public:
    static constexpr int FIRST_TEMPORARY_ID = Table::GROUP_LIMIT;

    explicit StrokeRules(const Table& table);

    const CellMap& cells() const { return mCells; }
    /// The committed paths by group number or temporary id. None is empty.
    const std::map<int, Path>& flows() const { return mFlows; }

    /// Starts a stroke on an end point or on a path, in place of a stroke in progress.
    /// False, with nothing changed, on any other cell.
    bool startFlow(Cell cell);
    /// Extends the stroke into the cell, or backs it up to there. False when the cell is refused.
    bool updateFlow(Cell cell);
    /// Commits the stroke in progress, if there is one.
    void endFlow();
    /// Removes every path and zeroes the counters. A stroke in progress goes on.
    void reset();

    bool drawing() const { return mStroke.has_value(); }
    int totalFlow() const { return static_cast<int>(mCells.solution().size()); }
    int totalFill() const;
    int flowCount() const;
    int fillCount() const;
    int moveCount() const { return mMoveCount; }

    /// The stroke's own path comes last. The cells are valid until the next change.
    std::vector<ShownPath> shownPaths() const;

    /// The flow that a hint should show; null when all are drawn as in the solution.
    const CellMap::Route* flowToHint() const;

private:
    struct Stroke {
        int id = NO_GROUP;
        Path path;
        bool moved = false;
        /// The committed path that the stroke took up in its middle.
        int resumed = NO_GROUP;

        // What a stroke out of a branch point does to whole paths. Retreating undoes none of it.

        /// Hidden to make room at a full branch point; removed unless the stroke connects.
        int onStandby = NO_GROUP;
        /// The path that the stroke last ran into and thereby removes.
        int displaced = NO_GROUP;
        /// The path that the stroke cut at its first cell by returning to the branch point.
        int uprooted = NO_GROUP;

        bool leavesBranchPoint() const { return id >= FIRST_TEMPORARY_ID; }
    };

    Stroke resumedStroke(Cell cell);
    Stroke freshStroke(Cell endPoint);
    int temporaryId(Cell branchPoint);
    int pathToMakeRoom(Cell branchPoint) const;

    bool canStepTo(Cell cell) const;
    bool canEnter(Cell cell) const;
    int flowReachedAt(Cell cell) const;
    void meetOwnerOf(Cell cell);

    std::size_t cellsKept(int id, const Path& path) const;
    std::size_t cellsBeforeCrossing(const Path& path) const;
    bool isCrowdedOut(int id) const;

    void commitCuts();
    void commitStroke();
    void claim(int id, Path path);
    void release(int id);
    void passOnBridges();

    bool isConnectedBranchPath(const Path& path) const;
    const Path& pathOf(int id) const;

    CellMap mCells;
    std::map<int, Path> mFlows;
    /// For each cell, the committed path that claimed it last.
    std::vector<int> mOwners;
    std::optional<Stroke> mStroke;
    /// A branch point keeps its id from stroke to stroke, until a path under that id gets connected.
    std::map<Cell, int> mTemporaryIds;
    int mNextTemporaryId = FIRST_TEMPORARY_ID;
    int mLastStrokeId = NO_GROUP;
    int mMoveCount = 0;
};

}  // namespace ol
