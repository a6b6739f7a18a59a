#include "game/board/stroke_rules.h"

#include <algorithm>
#include <utility>

namespace ol {
namespace {

/// Cuts the path back to end at the cell; false when the cell is not on it.
bool cleanFlow(Path& path, Cell cell) {
    const auto place = std::ranges::find(path, cell);
    if (place == path.end()) return false;
    path.erase(place + 1, path.end());
    return true;
}

/// A tap on an end point leaves a path of one cell, which fills nothing.
bool fills(std::span<const Cell> path) {
    return path.size() >= 2;
}

bool occupies(std::span<const Cell> path, Cell branchPoint) {
    return fills(path) && (path.front() == branchPoint || path.back() == branchPoint);
}

}  // namespace

StrokeRules::StrokeRules(const Table& table) : mCells(table), mOwners(mCells.size(), NO_GROUP) {}

bool StrokeRules::startFlow(Cell cell) {
    if (mCells.isEndPoint(cell)) {
        mStroke = freshStroke(cell);
    } else if (mOwners[cell] != NO_GROUP) {
        mStroke = resumedStroke(cell);
    } else {
        return false;
    }
    if (std::exchange(mLastStrokeId, mStroke->id) != mStroke->id) ++mMoveCount;
    return true;
}

StrokeRules::Stroke StrokeRules::freshStroke(Cell endPoint) {
    if (!mCells.isBranchPoint(endPoint)) return {.id = mCells.groupAt(endPoint), .path = {endPoint}};
    return {.id = temporaryId(endPoint), .path = {endPoint}, .onStandby = pathToMakeRoom(endPoint)};
}

StrokeRules::Stroke StrokeRules::resumedStroke(Cell cell) {
    const int owner = mOwners[cell];
    Path path = mFlows.at(owner);
    // Parted from its end point, a branch path may become either flow again.
    const int id = isConnectedBranchPath(path) ? temporaryId(path.front()) : owner;
    cleanFlow(path, cell);
    return {.id = id, .path = std::move(path), .resumed = owner};
}

int StrokeRules::temporaryId(Cell branchPoint) {
    const auto [entry, isNew] = mTemporaryIds.try_emplace(branchPoint, mNextTemporaryId);
    if (isNew) ++mNextTemporaryId;
    return entry->second;
}

/// When both flows are at the branch point already, the first gives way, or the second if only it is loose.
int StrokeRules::pathToMakeRoom(Cell branchPoint) const {
    const auto [first, second] = mCells.flowsAt(branchPoint);
    if (!occupies(pathOf(first), branchPoint) || !occupies(pathOf(second), branchPoint)) return NO_GROUP;
    return mCells.isConnected(pathOf(first)) && !mCells.isConnected(pathOf(second)) ? second : first;
}

bool StrokeRules::updateFlow(Cell cell) {
    if (!mStroke || !canStepTo(cell) || !canEnter(cell)) return false;
    if (mStroke->leavesBranchPoint()) meetOwnerOf(cell);
    if (!cleanFlow(mStroke->path, cell)) mStroke->path.push_back(cell);
    mStroke->moved = true;
    return true;
}

bool StrokeRules::canStepTo(Cell cell) const {
    const Path& path = mStroke->path;
    const Cell last = path.back();
    if (!mCells.getDirection(last, cell)) return false;
    if (path.size() < 2) return true;

    const Cell previous = path[path.size() - 2];
    if (mCells.isConnected(path)) return cell == previous;
    if (!mCells.isBridge(last)) return true;

    // A path stays in its lane, and on top of a hexagonal bridge it can only go on.
    const Lane lane = mCells.laneTo(last, previous);
    if (mCells.isHex() && lane == Lane::Over && cell == previous) return false;
    return mCells.laneTo(last, cell) == lane;
}

bool StrokeRules::canEnter(Cell cell) const {
    if (mCells.isPlain(cell)) return true;
    if (mStroke->leavesBranchPoint()) return flowReachedAt(cell) != NO_GROUP;
    if (!mCells.flowEndsAt(mStroke->id, cell)) return false;

    // A flow that ends at a branch point cannot back up onto its ordinary end point.
    const bool returnsToOrdinaryEnd = cell == mStroke->path.front() && !mCells.isBranchPoint(cell);
    return !(returnsToOrdinaryEnd && mCells.flowBranches(mStroke->id));
}

/// Which of the two flows of the stroke's branch point ends at the cell, if any.
int StrokeRules::flowReachedAt(Cell cell) const {
    const Cell branchPoint = mStroke->path.front();
    if (cell == branchPoint) return mCells.groupAt(cell);
    for (const int group : mCells.flowsAt(branchPoint)) {
        if (mCells.flowEndsAt(group, cell)) return group;
    }
    return NO_GROUP;
}

/// Where other strokes would cut or share, one out of a branch point may remove a whole path.
void StrokeRules::meetOwnerOf(Cell cell) {
    const int owner = mOwners[cell];
    if (owner == NO_GROUP || owner == mStroke->id || mCells.isBridge(cell)) return;

    if (mCells.isPlain(cell)) {
        if (isConnectedBranchPath(mFlows.at(owner))) mStroke->displaced = owner;
    } else if (const int flow = flowReachedAt(cell); mFlows.contains(flow)) {
        mStroke->displaced = flow;
    } else if (cell == mStroke->path.front()) {
        mStroke->uprooted = owner;
    }
}

/// How many cells of a committed path the stroke leaves standing, as it lies now.
std::size_t StrokeRules::cellsKept(int id, const Path& path) const {
    if (!mStroke) return path.size();
    const Stroke& stroke = *mStroke;
    if (id == stroke.id || id == stroke.resumed || id == stroke.displaced || id == stroke.uprooted) return 0;
    if (isCrowdedOut(id)) return 0;

    const std::size_t kept = cellsBeforeCrossing(path);
    const bool goesWhole = kept < path.size() && stroke.leavesBranchPoint() && isConnectedBranchPath(path);
    return goesWhole ? 0 : kept;
}

/// How far the path gets before it meets the stroke in a place that the two cannot share.
std::size_t StrokeRules::cellsBeforeCrossing(const Path& path) const {
    const Path& stroke = mStroke->path;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Cell cell = path[i];
        const auto met = std::ranges::find(stroke, cell);
        if (met == stroke.end() || mCells.isBranchPoint(cell)) continue;
        // Paths begin on end points, so both have a cell before a bridge.
        if (mCells.isBridge(cell) && mCells.laneTo(cell, path[i - 1]) != mCells.laneTo(cell, met[-1]))
            continue;
        return i;
    }
    return path.size();
}

/// A branch point's unfinished path has no flow left to become once the stroke brings the second one there.
bool StrokeRules::isCrowdedOut(int id) const {
    const Cell reached = mStroke->path.back();
    if (id < FIRST_TEMPORARY_ID || !fills(mStroke->path) || mFlows.at(id).front() != reached) return false;
    const int arriving = mStroke->leavesBranchPoint() ? flowReachedAt(reached) : mStroke->id;
    const auto [first, second] = mCells.flowsAt(reached);
    const int other = arriving == first ? second : first;
    const Path& path = pathOf(other);
    return !path.empty() && occupies(std::span(path).first(cellsKept(other, path)), reached);
}

void StrokeRules::endFlow() {
    if (!mStroke) return;
    commitCuts();
    commitStroke();
    mStroke.reset();
    passOnBridges();
}

void StrokeRules::commitCuts() {
    std::map<int, Path> remainders;
    for (const auto& [id, path] : mFlows) {
        const std::size_t kept = cellsKept(id, path);
        if (kept < path.size()) remainders[id].assign(path.begin(), path.begin() + kept);
    }
    for (const auto& [id, remainder] : remainders) release(id);
    for (auto& [id, remainder] : remainders) claim(id, std::move(remainder));
}

void StrokeRules::commitStroke() {
    Stroke& stroke = *mStroke;
    Path& path = stroke.path;
    if (!mCells.isConnected(path)) {
        release(stroke.onStandby);
    } else if (stroke.leavesBranchPoint()) {
        stroke.id = flowReachedAt(path.back());
        mTemporaryIds.erase(path.front());
        release(stroke.id);
    } else if (mCells.isBranchPoint(path.back())) {
        std::ranges::reverse(path);  // A connected branch path always runs away from its branch point.
    }
    claim(stroke.id, std::move(path));
}

void StrokeRules::claim(int id, Path path) {
    if (path.empty()) return;
    for (const Cell cell : path) mOwners[cell] = id;
    mFlows[id] = std::move(path);
}

void StrokeRules::release(int id) {
    const auto entry = mFlows.extract(id);
    if (!entry) return;
    for (const Cell cell : entry.mapped()) mOwners[cell] = NO_GROUP;
}

/// A bridge that one path has left goes to the other, so that a touch there still takes that one up.
void StrokeRules::passOnBridges() {
    for (const auto& [id, path] : mFlows) {
        for (const Cell cell : path) {
            if (mCells.isBridge(cell) && mOwners[cell] == NO_GROUP) mOwners[cell] = id;
        }
    }
}

void StrokeRules::reset() {
    mFlows.clear();
    std::ranges::fill(mOwners, NO_GROUP);
    mLastStrokeId = NO_GROUP;
    mMoveCount = 0;
}

bool StrokeRules::isConnectedBranchPath(const Path& path) const {
    return mCells.isBranchPoint(path.front()) && mCells.isConnected(path);
}

/// Empty when nothing is committed under the id.
const Path& StrokeRules::pathOf(int id) const {
    static const Path NONE;
    const auto entry = mFlows.find(id);
    return entry == mFlows.end() ? NONE : entry->second;
}

int StrokeRules::totalFill() const {
    std::size_t total = 0;
    for (const CellMap::Route& route : mCells.solution()) total += route.cells.size();
    return static_cast<int>(total);
}

int StrokeRules::flowCount() const {
    return static_cast<int>(std::ranges::count_if(
        mFlows, [this](const auto& entry) { return mCells.isConnected(entry.second); }));
}

int StrokeRules::fillCount() const {
    std::size_t total = 0;
    for (const auto& [id, path] : mFlows) total += fills(path) ? path.size() : 0;
    return static_cast<int>(total);
}

std::vector<ShownPath> StrokeRules::shownPaths() const {
    std::vector<ShownPath> shown;
    shown.reserve(mFlows.size() + 1);
    const auto show = [&](std::span<const Cell> cells, int id, bool settled) {
        const bool undecided = id >= FIRST_TEMPORARY_ID || (!settled && mCells.isBranchPoint(cells.front()));
        shown.push_back({cells, undecided ? NO_GROUP : id, settled});
    };

    for (const auto& [id, path] : mFlows) {
        const std::size_t kept = mStroke && id == mStroke->onStandby ? 0 : cellsKept(id, path);
        if (kept > 0) show(std::span(path).first(kept), id, kept == path.size());
    }
    if (!mStroke) return shown;

    show(mStroke->path, mStroke->id, false);
    // A path that is taken up keeps its colour until the finger moves.
    if (!mStroke->moved && mStroke->resumed != NO_GROUP && mStroke->resumed < FIRST_TEMPORARY_ID) {
        shown.back().group = mStroke->resumed;
    }
    return shown;
}

const CellMap::Route* StrokeRules::flowToHint() const {
    enum Fault { Missing, WrongEnds, WrongLength, None };
    const auto faultOf = [this](const CellMap::Route& route) {
        const auto entry = mFlows.find(route.group);
        if (entry == mFlows.end()) return Missing;
        // A connected path can only join the two ends of its own flow.
        if (!mCells.isConnected(entry->second)) return WrongEnds;
        return entry->second.size() == route.cells.size() ? None : WrongLength;
    };

    const auto worst = std::ranges::min_element(mCells.solution(), {}, faultOf);
    return worst == mCells.solution().end() || faultOf(*worst) == None ? nullptr : &*worst;
}

}  // namespace ol
