/*
 * Checks the board geometry, the linked blocks of a Flow, and the Table that is read from a level
 * record and written back. Most of the table tests start from a drawn picture: everyFeature()
 * turns it into a fresh record, a test may alter that copy, and tableOf() or createFromData()
 * loads it. Within a flow the blocks are linked by head and tail, and two blocks that share a cell
 * are linked by connect.
 */
#include "game/engine/table.h"

#include <gmock/gmock.h>

#include "game/engine/level_record.h"
#include "platform/data/digest.h"
#include "tests/support/engine/table_picture.h"

namespace ol {
namespace {

using test::levelFromPicture;
using test::tableFromPicture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Capital letters are the ends of a flow, small ones the cells between, and # is a blocker. A, B
// and C become groups 0, 1 and 2. Two letters share a cell: C crosses A at (1, 2) and B at (2, 2)
// on bridges, and A and B meet in a branch at (2, 3).
const test::Picture EVERY_FEATURE{
    "A  a  B  #",
    "C  a  b  #",
    "c  ac bc C",
    "#  a  AB #",
};

LevelRecord everyFeature() {
    return *fromValue<LevelRecord>(levelFromPicture(EVERY_FEATURE));
}

Table tableOf(const LevelRecord& level) {
    Table table;
    table.createFromData(toValue(level));
    return table;
}

/// The columns of its blocks, which must read the same from both ends.
std::vector<int> columnsOf(const Flow& flow) {
    std::vector<int> columns;
    for (const Block* block = flow.tail(); block; block = block->head) {
        EXPECT_EQ(block->isHead, block == flow.head());
        EXPECT_EQ(block->isTail, block == flow.tail());
        EXPECT_TRUE(block->flow == &flow && block->group == flow.group);
        // The walk goes from tail to head, so with three blocks the first must be at index 2. If
        // the links formed a loop, the index would wrap below zero and at() would throw, so the
        // walk cannot run forever.
        EXPECT_EQ(block, flow.blocks().at(flow.length() - 1 - columns.size()));
        columns.insert(columns.begin(), block->x);
    }
    return columns;
}

std::vector<Block> blocksInARow(int count) {
    std::vector<Block> blocks;
    for (int x = 0; x < count; ++x) blocks.emplace_back(Coord{x, 0});
    return blocks;
}

TEST(Geometry, HexagonalSidesRunClockwiseAndDependOnTheColumn) {
    const Geometry hex{5, 5, BoardType::Hex};
    // Even columns sit half a cell lower than odd ones. The side neighbours of (2, 2) are
    // therefore in rows 2 and 3, those of (1, 2) in rows 1 and 2.
    const std::map<Coord, std::vector<Coord>> cases{
        {{2, 2}, {{2, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}},
        {{1, 2}, {{1, 1}, {2, 1}, {2, 2}, {1, 3}, {0, 2}, {0, 1}}},
    };
    for (const auto& [cell, around] : cases) {
        for (int side = 0; side < hex.sideCount(); ++side) {
            EXPECT_EQ(hex.neighbour(cell, side), around[side]);
            EXPECT_EQ(hex.sideTowards(around[side], cell), hex.oppositeSide(side));
        }
    }
    EXPECT_FALSE(hex.areNeighbours({2, 2}, {3, 1}));
    // Seen from (2, 2), the cell (1, 2) is on side 5 and (3, 3) on side 2, which is opposite. (3,
    // 2) is on side 1, so that path bends.
    EXPECT_TRUE(hex.isStraight({1, 2}, {2, 2}, {3, 3}));
    EXPECT_FALSE(hex.isStraight({1, 2}, {2, 2}, {3, 2}));
}

TEST(Flow, KeepsItsLinksAndEndFlagsThroughEveryChange) {
    std::vector<Block> blocks = blocksInARow(5);
    Flow flow(7);
    flow.unshift(blocks[2]);
    flow.push(blocks[4]);
    flow.unshift(blocks[0]);
    // Nothing is inserted, because block 2 lies between 0 and 4. The two named blocks must be
    // direct neighbours, but as the second call below shows, in either order.
    flow.insert(blocks[0], blocks[4], blocks[1]);
    EXPECT_THAT(columnsOf(flow), ElementsAre(0, 2, 4));
    flow.insert(blocks[0], blocks[2], blocks[1]);
    flow.insert(blocks[4], blocks[2], blocks[3]);
    EXPECT_THAT(columnsOf(flow), ElementsAre(0, 1, 2, 3, 4));

    // A removed block is reset: it keeps its place but loses its group, flags and links.
    EXPECT_EQ(flow.pop().toString(), "(x= 4 y=0 g=-1 h=false t=false block=false branch=false bridge=false)");
    EXPECT_EQ(flow.shift().tail, nullptr);
    EXPECT_THAT(columnsOf(flow), ElementsAre(1, 2, 3));
    while (flow.length() > 0) flow.pop();
    EXPECT_TRUE(!flow.head() && !flow.tail());
    EXPECT_THAT([&] { flow.shift(); }, ThrowsMessage<std::out_of_range>("link list empty"));
}

TEST(Flow, FuseMovesOnlyTheShorterRun) {
    std::vector<Block> blocks = blocksInARow(9);
    Flow flow(0);
    Flow other(1);
    for (Block& block : blocks) (block.x < 7 ? flow : other).push(block);

    // Blocks 5 and 1 each have only two blocks up to the nearer end, and such a run is refused.
    // Block 3 is the middle of seven, so neither run is shorter: the call reports success and
    // moves nothing.
    EXPECT_FALSE(flow.fuse(blocks[5], other, blocks[7]));
    EXPECT_FALSE(flow.fuse(blocks[1], other, blocks[7]));
    EXPECT_TRUE(flow.fuse(blocks[3], other, blocks[7]));
    EXPECT_EQ(flow.length(), 7);
    EXPECT_TRUE(flow.fuse(blocks[4], other, blocks[7]));
    EXPECT_THAT(columnsOf(flow), ElementsAre(0, 1, 2, 3));
    // The run 4, 5, 6 arrives turned round, so that block 4 touches block 7.
    EXPECT_THAT(columnsOf(other), ElementsAre(6, 5, 4, 7, 8));
}

TEST(Table, ReadsSharedCellsAndWritesThemBack) {
    const Table table = tableOf(everyFeature());
    // Both A and C have a block here. The lookup gives the one of A, and connect leads to the one
    // of C and back.
    const Block& bridge = *table.getBlock(1, 2);
    EXPECT_TRUE(bridge.isBridge && bridge.group == 0);
    EXPECT_TRUE(bridge.connect->group == 2 && bridge.connect->connect == &bridge);
    EXPECT_TRUE(table.getBlock(3, 1)->isBlocker);
    EXPECT_TRUE(!table.getBlock(4, 0) && !table.getBlock(0, -1) && !table.getBlockByIndex(16));
    EXPECT_EQ(table.getRawData(), tableOf(*fromValue<LevelRecord>(table.getRawData())).getRawData());
    EXPECT_EQ(table.getRawData()["l"], Value(4));
    EXPECT_EQ(table.getRawData()["f"]["2"]["f"].at(2), Value::object({{"i", 0},
                                                                      {"x", 1},
                                                                      {"y", 2},
                                                                      {"b", false},
                                                                      {"r", true},
                                                                      {"cx", 1},
                                                                      {"cy", 2},
                                                                      {"ci", 0},
                                                                      {"cg", 0},
                                                                      {"ctb", 0}}));

    Block& branch = *table.getBlock(2, 3);
    Block& partner = *branch.connect;
    EXPECT_TRUE(branch.group == 1 && partner.group == 0);
    // Taking the block out of B has to cut the link on both sides, or the block of A would still
    // point at one that is no longer in a flow.
    branch.flow->pop();
    EXPECT_TRUE(!branch.isBranch && partner.isBranch && !partner.connect);
}

TEST(Table, ReadsGroupsInAscendingOrder) {
    // K is group 10 and C is group 2. Sorted as text, "10" would come before "2".
    const TablePtr table = tableFromPicture({"K K #", "C c C"});
    std::vector<int> groups;
    for (const Flow* flow : table->flows()) groups.push_back(flow->group);
    EXPECT_THAT(groups, ElementsAre(2, 10, BLOCKER_GROUP));
}

TEST(Table, ReadsLeniently) {
    LevelRecord level = everyFeature();
    // An empty group makes no flow, so A, B, C and the blockers remain four.
    level.groups["empty"] = {.group = 50};
    level.groups["0"].cells.front().isBranch = true;
    // This cell is a branch already. Marked as a bridge too and given a partner group that does
    // not exist, it stays a branch without a partner.
    level.groups["1"].cells.back().isBridge = true;
    level.groups["1"].cells.back().partnerGroup = 42;
    const Table table = tableOf(level);
    EXPECT_EQ(table.flows().size(), 4u);
    EXPECT_FALSE(table.getBlock(0, 0)->isBranch);
    const Block& branch = *table.getBlock(2, 3);
    EXPECT_TRUE(branch.isBranch && !branch.isBridge && !branch.connect);

    Table fromArray;
    fromArray.createFromData(nullptr);
    EXPECT_TRUE(fromArray.getRawData().isNull() && !fromArray.signature());
    const Value group = levelFromPicture({"A A"})["f"]["0"];
    fromArray.createFromData(Value::object({{"w", 2}, {"h", 1}, {"f", Value::array({group})}}));
    EXPECT_EQ(fromArray.signature(), md5Hex("21h0t0"));
}

TEST(Table, RefusesAnInvalidRecordAndKeepsItsPuzzle) {
    // Each entry gives a part of the expected message and the damage that causes it. The height of
    // 2'000'000'000 times the width of 4 does not fit a 32-bit int. Swapping the first two cells
    // of A makes it go from (0, 0) straight to (1, 1), which are not neighbours.
    const std::pair<const char*, void (*)(LevelRecord&)> faults[]{
        {"size", [](LevelRecord& level) { level.geometry.width = 0; }},
        {"size", [](LevelRecord& level) { level.geometry.height = 2'000'000'000; }},
        {"type", [](LevelRecord& level) { level.geometry.type = BoardType{2}; }},
        {"off the board", [](LevelRecord& level) { level.groups["999"].cells[0].cell.x = 4; }},
        {"on no flow", [](LevelRecord& level) { level.groups["999"].cells.pop_back(); }},
        {"jumps",
         [](LevelRecord& level) { std::swap(level.groups["0"].cells[0], level.groups["0"].cells[1]); }},
        {"out of range", [](LevelRecord& level) { level.groups["0"].group = 100; }},
        {"out of range", [](LevelRecord& level) { level.groups["0"].isBlocker = true; }},
        {"one group number", [](LevelRecord& level) { level.groups["0"].group = 1; }},
        {"plain cell", [](LevelRecord& level) { level.groups["0"].cells.back().isBranch = false; }},
        {"ends on a bridge", [](LevelRecord& level) { level.groups["2"].cells.pop_back(); }},
        {"partner", [](LevelRecord& level) { level.groups["0"].cells.back().partnerY = 0; }},
        {"no top flow",
         [](LevelRecord& level) {
             // These are the two sides of the bridge at (1, 2), so now neither says which flow is
             // on top.
             level.groups["0"].cells[3].topBridge = level.groups["2"].cells[2].topBridge = std::nullopt;
         }},
        {"too many flows",
         [](LevelRecord& level) {
             // Together with groups 0 to 2 this makes MAX_FLOWS + 1 numbered groups, one more than
             // allowed.
             for (int group = 3; group <= Table::MAX_FLOWS; ++group) {
                 level.groups[std::to_string(group)] = {.group = group, .cells = {CellRecord{}}};
             }
         }},
    };
    const TablePtr table = tableFromPicture({"A A"});
    for (const auto& [message, damage] : faults) {
        LevelRecord level = everyFeature();
        damage(level);
        EXPECT_THAT([&] { table->createFromData(toValue(level)); },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
    EXPECT_THROW(table->createFromData("level"), DataError);
    // Still the signature of the "A A" board, after every refused record.
    EXPECT_EQ(table->signature(), md5Hex("21h0t0"));
}

TEST(Table, NeighbourQueriesPassOverWhatTheyDoNotAskFor) {
    const TablePtr table = tableFromPicture(EVERY_FEATURE);
    const auto at = [&](int x, int y) { return table->getBlock(x, y); };
    // Either end of a flow counts as a head here: (0, 1) and (3, 2) are the two ends of C.
    EXPECT_EQ(table->getNearHead(*at(0, 0)), at(0, 1));
    EXPECT_EQ(table->getNearHead(*at(2, 0)), nullptr);
    EXPECT_EQ(table->getNearHead(*at(3, 3)), at(3, 2));
    // The blocker at (3, 0) and B's own cell at (2, 1) are passed over for the cell of A.
    EXPECT_EQ(table->getNearSpot(*at(2, 0)), at(1, 0));
    EXPECT_EQ(table->getNearBlocker(*at(0, 2)), at(0, 3));
    EXPECT_EQ(table->getNearBridge(*at(1, 3)), at(1, 2));
    EXPECT_EQ(table->getNearSameHead(*at(0, 0)), nullptr);
    EXPECT_EQ(table->getNearSpace(at(0, 0)), std::nullopt);
}

}  // namespace
}  // namespace ol
