/*
 * Reads a drawn, solved board into a level record, and builds a table from that. A first pass over
 * the rows files each letter's cell under its group and notes the end points, which are the
 * letters in upper case. A second pass puts the cells of each flow into path order by a search
 * with backtracking, from the first end point to the second. Blockers skip that pass, as they have
 * no path.
 */
#include "tests/support/engine/table_picture.h"

#include <algorithm>
#include <sstream>

#include "game/engine/level_record.h"

namespace test {
namespace {

using namespace ol;

constexpr char BLOCKER = '#';

// Case does not matter here: both 'A' and 'a' give 0, and 'c' gives 2.
int groupOf(char letter) {
    return letter == BLOCKER ? BLOCKER_GROUP : std::tolower(letter) - 'a';
}

// A cell with two letters gives one record for each of them, and each names the other as its
// partner. For "ac", the record of a has partner group 2 and that of c has partner group 0, while
// both have 0 as the top bridge.
CellRecord recordOf(Coord cell, const std::string& letters, char letter) {
    CellRecord record{.cell = cell};
    if (letters.size() == 1) return record;
    record.isBranch = std::isupper(letter);
    record.isBridge = !record.isBranch;
    record.partnerX = cell.x;
    record.partnerY = cell.y;
    record.partnerGroup = groupOf(letters[0] == letter ? letters[1] : letters[0]);
    if (record.isBridge) record.topBridge = groupOf(letters[0]);
    return record;
}

/// Orders the cells from position `done` on so that they continue the path and end at `tail`.
bool orderPath(const Geometry& geometry, std::vector<CellRecord>& cells, std::size_t done, Coord tail) {
    const CellRecord& last = cells[done - 1];
    // The tail has to come last: reaching it with cells left over fails, and so does using up the
    // cells elsewhere.
    if (done == cells.size() || last.cell == tail) return done == cells.size() && last.cell == tail;
    // A flow leaves a bridge in the direction in which it came. On a hexagonal board this binds
    // just the upper flow, and the lower one may turn. The head is in upper case and so is no
    // bridge, which keeps `done - 2` in range.
    const bool goesStraight = last.isBridge && (!geometry.isHex() || last.topBridge != last.partnerGroup);
    for (int side = 0; side < geometry.sideCount(); ++side) {
        const Coord cell = geometry.neighbour(last.cell, side);
        const auto next = std::ranges::find(cells.begin() + done, cells.end(), cell, &CellRecord::cell);
        if (next == cells.end()) continue;
        if (goesStraight && !geometry.isStraight(cells[done - 2].cell, last.cell, cell)) continue;
        // A failed attempt needs no undoing. Deeper calls reorder only the cells from `done + 1`
        // on, so the same cells are still there for the next side to search.
        std::swap(cells[done], *next);
        if (orderPath(geometry, cells, done + 1, tail)) return true;
    }
    return false;
}

}  // namespace

Value levelFromPicture(const Picture& picture, BoardType type) {
    LevelRecord level{.geometry = {0, static_cast<int>(picture.size()), type}};
    std::map<int, std::vector<Coord>> ends;
    for (int y = 0; y < level.geometry.height; ++y) {
        std::istringstream row(picture[y]);
        int x = 0;
        for (std::string letters; row >> letters; ++x) {
            for (const char letter : letters) {
                GroupRecord& group = level.groups[std::to_string(groupOf(letter))];
                group.group = groupOf(letter);
                group.isBlocker = letter == BLOCKER;
                group.cells.push_back(recordOf({x, y}, letters, letter));
                if (std::isupper(letter)) ends[group.group].push_back({x, y});
            }
        }
        // The widest row sets the width, and a shorter row leaves its last places without a cell.
        level.geometry.width = std::max(level.geometry.width, x);
    }

    for (auto& [key, group] : level.groups) {
        if (group.isBlocker) continue;
        const std::vector<Coord>& own = ends[group.group];
        if (own.size() != 2) throw std::invalid_argument("Group " + key + " needs two end points");
        // The rows are read from the top and from left to right, so the first end point noted is
        // the head. `orderPath` starts at position 1 and relies on finding it in front.
        std::swap(group.cells.front(), *std::ranges::find(group.cells, own.front(), &CellRecord::cell));
        if (!orderPath(level.geometry, group.cells, 1, own.back())) {
            throw std::invalid_argument("The cells of group " + key + " form no path");
        }
    }
    level.flowCount = static_cast<int>(level.groups.size());
    return toValue(level);
}

TablePtr tableFromPicture(const Picture& picture, BoardType type) {
    auto table = std::make_shared<Table>();
    table->createFromData(levelFromPicture(picture, type));
    return table;
}

}  // namespace test
