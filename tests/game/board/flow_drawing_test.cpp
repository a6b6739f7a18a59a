/*
 * Draws strokes on small puzzles and compares the look that drawFlows gives to single cells: the
 * piece of pipe, its rotation, its group and the tint behind it. A test calls load first, as the
 * other helpers use the rules it creates. Then draw makes a finished stroke, while drag leaves the
 * finger down, and paths add up until the next load.
 */
#include "game/board/flow_drawing.h"

#include <gtest/gtest.h>

#include "tests/support/engine/table_picture.h"

namespace test {
namespace {

using namespace ol;
using enum PipeFrame;

class FlowDrawing : public testing::Test {
protected:
    void load(const Picture& picture, BoardType type = Table::SQUARE) {
        const TablePtr table = tableFromPicture(picture, type);
        mGeometry = table->geometry();
        // Replaces the old rules, so a second load in the same test begins without paths.
        mRules.emplace(*table);
    }

    void drag(const std::vector<Coord>& cells) {
        mRules->startFlow(mGeometry.cellNumber(cells.front()));
        // The first cell is passed again after startFlow, as if the finger had moved within it.
        for (const Coord cell : cells) mRules->updateFlow(mGeometry.cellNumber(cell));
    }

    void draw(const std::vector<Coord>& cells) {
        drag(cells);
        mRules->endFlow();
    }

    CellLook at(int x, int y) const { return drawFlows(*mRules)[mGeometry.cellNumber({x, y})]; }

    Geometry mGeometry;
    std::optional<StrokeRules> mRules;
};

TEST_F(FlowDrawing, TurnsSquarePieces) {
    load({"A a a", "a a a", "a a A"});
    draw({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}});
    // Rotations run clockwise. An End at 0 opens to the right; a Corner at 0 joins left and
    // bottom, so at 90 it joins top and left, as in the last cell of the middle row.
    const Pipe expected[] = {{End, 0, 0},      {Straight, 0, 0}, {Corner, 0, 0},
                             {Corner, 270, 0}, {Straight, 0, 0}, {Corner, 90, 0},
                             {Corner, 180, 0}, {Straight, 0, 0}, {End, 180, 0}};
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(at(cell % 3, cell / 3).flow, expected[cell]) << cell;
}

TEST_F(FlowDrawing, TurnsHexagonalPieces) {
    const std::pair<Coord, Pipe> exits[] = {{{2, 0}, {SharpTurn, 210, 0}},
                                            {{2, 1}, {WideTurn, 240, 0}},
                                            {{1, 2}, {HexStraight, 60, 0}},
                                            {{0, 1}, {WideTurn, 120, 0}},
                                            {{0, 0}, {SharpTurn, 150, 0}}};
    load({"a A a", "a a a", "A a a"}, Table::HEX);
    for (const auto& [exit, piece] : exits) {
        // The path enters from above and leaves by each of the five other sides in turn: opposite
        // gives a straight piece, beside that a wide turn, next to the entry a sharp one. Starting
        // at the same end point replaces the previous path.
        draw({{1, 0}, {1, 1}, exit});
        EXPECT_EQ(at(1, 1).flow, piece) << exit.x << "," << exit.y;
        EXPECT_EQ(at(1, 0).flow, (Pipe{HexEnd, 60, 0}));
    }
}

TEST_F(FlowDrawing, DrawsEveryBridgeAsACrossing) {
    load({"# B  C  #", "A ab ca A", "# B  C  #"});
    draw({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    draw({{1, 0}, {1, 1}, {1, 2}});
    draw({{2, 2}, {2, 1}});
    // Group 0 was drawn first; it fills the second slot and gives the tint, here and in the two
    // looks below.
    EXPECT_EQ(at(1, 1), (CellLook{{Straight, 90, 1}, {Straight, 0, 0}, 0}));
    // This path stops on the bridge, so it shows an End that opens downward, the way it came.
    EXPECT_EQ(at(2, 1), (CellLook{{End, 90, 2}, {Straight, 0, 0}, 0}));

    load({"B A B", "# ab #", "# A #"}, Table::HEX);
    draw({{1, 0}, {1, 1}, {1, 2}});
    draw({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_EQ(at(1, 1), (CellLook{{WideTurn, 180, 1}, {Straight, 90, 0}, 0}));
}

TEST_F(FlowDrawing, ShowsBothEndsAtABranchPoint) {
    load({"A AB b B"});
    draw({{0, 0}, {1, 0}});
    draw({{1, 0}, {2, 0}});
    // The second stroke leaves the branch point without reaching an end point, so it has no group
    // yet, and the tint stays with the first flow.
    EXPECT_EQ(at(1, 0), (CellLook{{End, 180, 0}, {End, 0, NO_GROUP}, 0}));
    EXPECT_EQ(at(2, 0).tint, NO_GROUP);
}

TEST_F(FlowDrawing, TintsOnlyWhatTheStrokeLeavesAlone) {
    load({"A a a A", "B b b B", "C c c C"});
    draw({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    draw({{0, 2}, {1, 2}});
    drag({{3, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(at(2, 0).tint, std::nullopt);
    // The stroke cuts the second row at {2, 1}. What is left ends here and loses its tint until
    // the finger lifts, while the third row, which is not touched, keeps its own.
    EXPECT_EQ(at(1, 1), (CellLook{.flow = {End, 180, 1}}));
    EXPECT_EQ(at(3, 1), CellLook{});
    EXPECT_EQ(at(1, 2).tint, 2);

    mRules->endFlow();
    EXPECT_EQ(at(2, 0).tint, 0);
    EXPECT_EQ(at(1, 1).tint, 1);
}

}  // namespace
}  // namespace test
