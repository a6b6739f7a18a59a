/*
 * Runs the generator steps of Table one by one on small boards, then in sequence on random ones,
 * and checks the flows they leave. generate() comes first, since it sets up the flows that
 * addSpot() fills. The seeds are fixed, so a failure can be repeated.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/engine/table.h"
#include "platform/runtime/random.h"

namespace ol {
namespace {

using testing::ElementsAre;

/// Flows of the given lengths, end to end along one row.
Table rowOfFlows(const std::vector<int>& lengths) {
    // For {1, 3} the board is 4 wide: flow 0 gets x = 0 and flow 1 gets x = 1 to 3, while the
    // other two rows stay empty.
    Table table(std::accumulate(lengths.begin(), lengths.end(), 0), 3);
    table.generate(static_cast<int>(lengths.size()));
    for (int flow = 0, x = 0; flow < std::ssize(lengths); ++flow) {
        for (int count = 0; count < lengths[flow]; ++count) table.addSpot(flow, x++, 0);
    }
    return table;
}

/// Also checks that every flow is a path.
std::vector<int> lengthsOf(const Table& table) {
    std::vector<int> lengths;
    for (const Flow* flow : table.flows()) {
        lengths.push_back(flow->length());
        for (const Block* block : flow->blocks()) {
            EXPECT_TRUE(block->isTail || table.geometry().areNeighbours(*block, *block->tail));
            // Two blocks share the cell of a branch but getBlock() returns one of them, so
            // branches are left out of the lookup.
            EXPECT_TRUE(block->isBranch || table.getBlock(*block) == block);
        }
    }
    return lengths;
}

TEST(Generator, CountsAndSizesItsFlowsByTheBoard) {
    Random chance(1);
    const auto sizes = [&](int width, int height, int flowCount, unsigned mode) {
        Table table(width, height);
        table.generate(flowCount);
        return table.generateSizeTable(chance, mode);
    };
    // 16 cells over 3 flows make 5 each, and the first flow takes the one left over.
    EXPECT_THAT(sizes(4, 4, 3, 1), ElementsAre(6, 5, 5));
    // The requested count does not bind: two flows on four cells become one of 4.
    EXPECT_THAT(sizes(2, 2, 2, 1), ElementsAre(4));
    const std::vector<int> random = sizes(5, 7, 0, 0);
    EXPECT_EQ(random.size(), 5u);
    EXPECT_EQ(std::accumulate(random.begin(), random.end(), 0), 35);
}

TEST(Generator, MendsShortFlowsAndSwapsLengths) {
    const struct {
        void (Table::*step)();
        // No step loses a cell. A single cell joins its neighbour, and in {3, 2, 4} the 2 takes
        // one from the 4. In {2, 3} a taken cell would only turn the lengths round, so they stay.
        std::vector<int> before, after;
    } cases[]{
        {&Table::removeTooShort, {1, 3}, {4}},    {&Table::removeTooShort, {3, 2, 4}, {3, 3, 3}},
        {&Table::removeTooShort, {2, 3}, {2, 3}}, {&Table::removeTooShort, {1}, {1}},
        {&Table::doSwap, {10, 4}, {4, 10}},       {&Table::doSwap, {1, 5}, {5, 1}},
        {&Table::doSwap, {4, 4}, {4, 4}},
    };
    for (const auto& [step, before, after] : cases) {
        Table table = rowOfFlows(before);
        (table.*step)();
        EXPECT_EQ(lengthsOf(table), after);
    }
}

TEST(Generator, BranchesOnlyFromLongFlowsAndThenAppendsTheBlockers) {
    Random chance(1);
    Table tooShort = rowOfFlows({3, 3});
    // The result is the number of branches that found no place: both here, and one of two for {4,
    // 3} below.
    EXPECT_EQ(tooShort.addBranch(chance, 2), 2);
    EXPECT_EQ(tooShort.flows().back(), tooShort.blocks());

    Table table = rowOfFlows({4, 3});
    EXPECT_EQ(table.addBranch(chance, 2), 1);
    // Flow 0 grows from 4 to 5 because its new tail lies on (4, 0), the first cell of flow 1. The
    // 0 is the empty blocker flow at the end.
    EXPECT_THAT(lengthsOf(table), ElementsAre(5, 3, 0));
    const Block& branch = *table.getBlock(4, 0);
    EXPECT_TRUE(branch.isBranch && branch.group == 1 && branch.connect == table.flows()[0]->tail());
}

TEST(Generator, ItsStepsKeepEveryFlowAPathOnBothBoardTypes) {
    for (int seed = 0; seed < 100; ++seed) {
        Random chance(seed);
        Table table(7, 6, seed % 2 ? Table::HEX : Table::SQUARE);
        table.generate();
        for (int flow = 0; flow < std::ssize(table.flows()); ++flow) {
            for (const Coord cell : table.findEmptySpacePoints(chance, 5, true, 4)) {
                table.addSpot(flow, cell.x, cell.y);
            }
        }
        table.removeEmptySpace(chance, static_cast<int>(table.flows().size()));
        const int spaceBefore = table.spaceCount();
        table.fillEmptySpace();
        EXPECT_LE(table.spaceCount(), spaceBefore);
        table.removeTooShort();
        table.doSwap();
        const int branches = 2 - table.addBranch(chance, 2);

        const std::vector<int> lengths = lengthsOf(table);
        // Each filled cell of the 7 by 6 board counts once, and a branch adds a second block to a
        // filled cell. With 3 spaces and 1 branch the lengths add up to 42 - 3 + 1 = 40.
        EXPECT_EQ(std::accumulate(lengths.begin(), lengths.end(), 0), 42 - table.spaceCount() + branches);
    }
}

}  // namespace
}  // namespace ol
