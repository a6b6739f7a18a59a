/*
 * Plays thousands of random actions on several kinds of puzzle and checks the state after each
 * one. The checks work from the table and the paths alone, so they do not rely on the logic that
 * made the paths. After an action brokenRule judges the committed paths and counters; during a
 * random stroke showsEveryPipe compares the drawing with the paths on show.
 */
#include "tests/support/strokes/random_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/board/flow_drawing.h"
#include "tests/support/engine/table_picture.h"

namespace test {
namespace {

using namespace ol;

/// The first rule that the committed paths break, judged from the table alone; empty when they keep all.
std::string brokenRule(const Table& table, const StrokeRules& rules) {
    const Geometry& geometry = table.geometry();
    std::vector<int> visits(table.length());
    std::set<std::pair<Cell, Lane>> lanes;
    int flows = 0;
    int filled = 0;
    for (const auto& [id, path] : rules.flows()) {
        if (!table.map()[path.front()]->isEnd()) return "a path starts on a plain cell";
        if (std::set(path.begin(), path.end()).size() != path.size()) return "a path crosses itself";
        // A path of one cell is just a touched end point: it adds nothing to the counters and
        // takes no room in a cell.
        if (path.size() == 1) continue;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Block& block = *table.map()[path[i]];
            // A bridge or branch point belongs to two groups, the second one kept in its connected
            // block.
            const bool own = block.group == id || (block.connect && block.connect->group == id);
            const bool inner = i > 0 && i + 1 < path.size();
            if (block.isBlocker) return "a path covers a blocker";
            if (i > 0 && !geometry.areNeighbours(block, geometry.cellAt(path[i - 1]))) return "a path jumps";
            if (block.isEnd() && inner) return "a path runs through an end point";
            // The one exception is a branch point at the very start, where a path may not yet have
            // the colour of either flow.
            if (block.isEnd() && !own && (i > 0 || !block.isBranch)) return "a path holds another flow's end";
            if (++visits[path[i]] > (block.connect ? 2 : 1)) return "a cell is on too many paths";
            if (!block.isBridge || i == 0) continue;
            // The lane follows from the cell the path came from. An inner cell must be left by the
            // same lane, while a path that stops on the bridge has just its entry to check.
            const Lane lane = rules.cells().laneTo(path[i], path[i - 1]);
            if (inner && rules.cells().laneTo(path[i], path[i + 1]) != lane) return "a path changes lanes";
            if (!lanes.emplace(path[i], lane).second) return "two paths share a lane of a bridge";
        }
        filled += static_cast<int>(path.size());
        // A path is a complete flow when its last cell is an end point too; the bool adds 0 or 1.
        flows += table.map()[path.back()]->isEnd();
    }
    return flows == rules.flowCount() && filled == rules.fillCount() ? "" : "the counters are wrong";
}

/// Every cell of every shown path has a pipe of its own, so none hides another.
bool showsEveryPipe(const StrokeRules& rules) {
    std::size_t pipes = 0;
    for (const CellLook& look : drawFlows(rules)) {
        // A cell has room for two pipes, so a third path through it, or two in one slot, would
        // make this sum fall short of the cells below.
        pipes += (look.flow.frame != PipeFrame::None) + (look.flow2.frame != PipeFrame::None);
    }
    std::size_t cells = 0;
    for (const ShownPath& path : rules.shownPaths()) cells += path.cells.size() > 1 ? path.cells.size() : 0;
    return pipes == cells;
}

void playAtRandom(const Table& table, int actions) {
    // Built from the number of cells and not from the clock, so the starting value is the same in
    // every run.
    Random chance(table.length());
    StrokeRules rules(table);
    // An ASSERT leaves just the function or lambda it stands in, so the loop has to look for
    // failures itself.
    for (int action = 0; action < actions && !testing::Test::HasFailure(); ++action) {
        // Out of 100 choices, 0 resets, 1 and 2 solve the board and 3 to 19 replay a hint. The
        // rest wander, as does a hint when there is none to give.
        const int choice = chance.below(100);
        if (choice == 0) {
            rules.reset();
        } else if (choice < 3) {
            ASSERT_TRUE(solveByHints(rules));
        } else if (choice < 20 && rules.flowToHint()) {
            replay(rules, rules.flowToHint()->cells);
        } else {
            // Checked with the finger down as well, when cuts are still provisional and the paths
            // on show can differ from the committed ones.
            wander(rules, table.geometry(), chance, [&] { ASSERT_TRUE(showsEveryPipe(rules)); });
        }
        ASSERT_EQ(brokenRule(table, rules), "") << "after action " << action;
    }
}

TEST(RandomPlay, KeepsThePathsSoundOnEveryKindOfBoard) {
    struct Puzzle {
        const char* kind;
        BoardType type;
        Picture picture;
    };
    // clang-format off
    const Puzzle puzzles[] = {
        {"blockers", Table::SQUARE, {"A a a a", "B # C a", "b b c A", "# B c C"}},
        {"bridges side by side", Table::SQUARE, {"B b  c  c C", "A ab ca a A", "b b  c  c #", "b B  #  C #"}},
        {"branch flows that cross", Table::SQUARE, {"AB b b  #", "a  a ab A", "C  c B  #", "c  c #  #", "c C # #"}},
        {"two branch points", Table::SQUARE, {"A a AB b b", "c c C  B b", "c c CD d d", "# # #  D d"}},
        {"a flow between branch points", Table::SQUARE, {"A a AB b", "c c #  b", "C c BC b"}},
        {"hexagons", Table::HEX, {"A a a B", "C # A b", "c c C B"}},
        {"hexagonal bridges in a row", Table::HEX, {"B A  B", "C ab #", "E ca c", "e a  C", "E A  #"}},
        {"hexagonal branch flows that cross", Table::HEX, {"b AB a a", "b a  a a", "b ab b B", "A a  C C"}},
    };
    // clang-format on
    for (const Puzzle& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.kind);
        // The temporary pointer holds the table until the call returns, which is as long as the
        // rules inside need it.
        playAtRandom(*tableFromPicture(puzzle.picture, puzzle.type), 4000);
    }
}

}  // namespace
}  // namespace test
