/*
 * Compares the prover's count of solutions with counts known by hand and with those of a plain
 * exhaustive search. The search draws the flows one after another on copies of the board's own
 * stroke rules, so it accepts what a player could draw. Random small boards of several styles,
 * square and hexagonal, are then counted both ways.
 */
#include "tools/puzzles/prover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/stroke_rules.h"
#include "tests/support/engine/table_picture.h"
#include "tools/puzzles/draft.h"
#include "tools/puzzles/layout.h"

namespace ol {
namespace {

// Comparing counts needs a limit above the number of solutions of any board here, as a count cut
// short would differ from the search.
constexpr int NO_LIMIT = 10'000;

/// Counts solutions by trying every stroke that the board accepts.
class BruteForce {
public:
    // The whole search runs in the constructor, so the count is complete once the object exists.
    explicit BruteForce(const Table& table) : mGeometry(table.geometry()) { drawFrom(StrokeRules(table), 0); }

    int solutions = 0;

private:
    // Takes the rules by value, so that each branch of the search draws on its own board. Once
    // every flow has had its turn, the board counts if all flows are joined and all cells are
    // filled.
    void drawFrom(StrokeRules rules, int flow) {
        if (flow == rules.totalFlow()) {
            solutions += rules.flowCount() == flow && rules.fillCount() == rules.totalFill();
            return;
        }
        // Each flow is drawn from one end only, since a stroke and its reverse would otherwise
        // count as two solutions. If the first end is a branch point, the stroke starts at the
        // other end.
        Path path{rules.cells().solution()[flow].cells.front()};
        if (rules.cells().isBranchPoint(path[0])) path = {rules.cells().solution()[flow].cells.back()};
        rules.startFlow(path[0]);
        extend(rules, flow, path);
    }

    // Tries each side of the path's last cell and goes deeper from there. The path is shared by
    // all levels, so whoever adds a cell takes it off again before the next side.
    void extend(const StrokeRules& rules, int flow, Path& path) {
        for (int side = 0; side < mGeometry.sideCount(); ++side) {
            const Coord next = mGeometry.neighbour(mGeometry.cellAt(path.back()), side);
            const Cell cell = mGeometry.cellNumber(next);
            // The cell number is used only after the coordinate is known to lie on the board. A
            // path does not enter one of its own cells again.
            if (!mGeometry.contains(next) || std::ranges::count(path, cell) > 0) continue;
            StrokeRules moved = rules;
            if (!moved.updateFlow(cell)) continue;
            // The stroke is lifted on a second copy, so that the first can still be drawn further
            // if the flow is not complete yet.
            StrokeRules lifted = moved;
            lifted.endFlow();
            path.push_back(cell);
            // A lifted stroke must add exactly its own length: with 4 cells filled before and a
            // path of 3, the board must hold 7. Any other number means that the stroke took cells
            // from another flow, and this branch ends.
            const bool cutsAnother = lifted.fillCount() != rules.fillCount() + std::ssize(path);
            if (!cutsAnother) {
                // One more joined flow than before means that this stroke reached its end, and the
                // next flow begins. Otherwise the same stroke goes on.
                lifted.flowCount() > flow ? drawFrom(lifted, flow + 1) : extend(moved, flow, path);
            }
            path.pop_back();
        }
    }

    Geometry mGeometry;
};

TEST(Prover, CountsWhatAPlayerMayDrawAndNothingElse) {
    const auto count = [](const test::Picture& picture) {
        return countSolutions(*test::tableFromPicture(picture), NO_LIMIT);
    };
    // The two solutions snake along the rows or along the columns. In the second picture the
    // direct stroke between the ends leaves four cells empty, so only the way round counts.
    EXPECT_EQ(count({"A a a", "a a a", "a a A"}), 2) << "a path may run beside itself";
    EXPECT_EQ(count({"A a a", "A a a"}), 1) << "a closed loop fills nothing";
    EXPECT_EQ(count({"A A", "a a", "B B"}), 2) << "either flow may fill the gap";
}

class ProverAgainstBruteForce : public testing::TestWithParam<BoardType> {};

TEST_P(ProverAgainstBruteForce, AgreesOnSmallBoardsWithEveryFeature) {
    constexpr int BOARDS_PER_STYLE = 12;
    const Style styles[]{
        {}, {.blockers = 10}, {.bridges = 5}, {.branches = 5}, {.bridges = 5, .branches = 5}};
    const Geometry geometry{GetParam() == BoardType::Hex ? 4 : 5, 4, GetParam()};
    Random chance(3);
    int unique = 0;
    int ambiguous = 0;
    for (const Style& style : styles) {
        // Layouts and drafts that fail are skipped without being counted, so each style is
        // compared on twelve boards, which makes sixty for each board type.
        for (int boards = 0; boards < BOARDS_PER_STYLE;) {
            const std::optional<Network> layout = randomLayout({geometry, style}, chance);
            if (!layout) continue;
            Draft draft(*layout, 3 + chance.below(2), chance);
            draft.anneal();
            if (!draft.isFinished()) continue;
            Table table;
            table.createFromData(draft.toLevelRecord());

            const int solutions = BruteForce(table).solutions;
            EXPECT_EQ(countSolutions(table, NO_LIMIT), solutions);
            ++(solutions == 1 ? unique : ambiguous);
            ++boards;
        }
    }
    // Agreement tells little if nearly all boards are of one kind: a prover that always answers 1
    // would pass on unique boards alone.
    EXPECT_GE(std::min(unique, ambiguous), 5) << unique << " unique, " << ambiguous << " not";
}

INSTANTIATE_TEST_SUITE_P(, ProverAgainstBruteForce, testing::Values(BoardType::Square, BoardType::Hex));

}  // namespace
}  // namespace ol
