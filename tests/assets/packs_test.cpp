/*
 * Checks the packages and puzzles in the assets folder against what the game expects of them. The
 * tests read the package list through `shippedPackages` and go from a package to its content
 * entries, and from a content file to the tables it creates. The helpers check one table each:
 * that it fits its package, that its shared cells are sound, and that its own solution can be
 * played. The costly checks of single puzzles are split into shards by a test parameter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "game/board/stroke_rules.h"
#include "game/config/config.h"
#include "game/engine/content_file.h"
#include "game/engine/package.h"
#include "platform/runtime/files.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/runtime/project_folders.h"
#include "tools/puzzles/measures.h"
#include "tools/puzzles/prover.h"

namespace ol {
namespace {

constexpr int WIDEST_PHONE_BOARD = 11;
/// A match round holds so many puzzles.
constexpr int FEWEST_IN_A_ROUND = 3;
constexpr int MOST_IN_A_ROUND = 5;
/// The puzzles are checked in parts, which can run side by side.
constexpr int SHARD_COUNT = 4;

Bytes readAsset(std::string_view url) {
    return readFile(test::sourcePath("assets/" + std::string(url)));
}

std::vector<PackagePtr> shippedPackages() {
    return readPackageList(readAsset(PACKAGE_LIST_URL));
}

void expectToFitItsPackage(const Table& table, const Package& package) {
    // The features are compared both ways: a package with a bridge count above 0 needs a bridge in
    // each of its puzzles, and one without may have none.
    const auto has = [&](bool Block::*feature) { return std::ranges::any_of(table.map(), feature); };
    EXPECT_EQ(has(&Block::isBlocker), package.block > 0);
    EXPECT_EQ(has(&Block::isBridge), package.bridge > 0);
    EXPECT_EQ(has(&Block::isBranch), package.branch > 0);
    EXPECT_EQ(table.geometry().isHex(), package.title.find("Hexagon") != std::string::npos);
    // A width of 12 requires `ipad`, and a width of 11 rules it out.
    EXPECT_EQ(table.width() > WIDEST_PHONE_BOARD, package.ipad);
}

void expectSoundSharedCells(const Table& table) {
    // A flow may have a branch at one of its ends, but not at both.
    for (const Flow* flow : table.flows()) EXPECT_FALSE(flow->head()->isBranch && flow->tail()->isBranch);
    for (const Block* block : table.map()) {
        if (!block->isBridge && !block->isBranch) continue;
        // Shared cells come in pairs, so following `connect` twice must lead back to the same
        // block.
        EXPECT_TRUE(block->connect && block->connect->connect == block);
        // A bridge must lie in a straight line between its head and tail; a branch may bend.
        EXPECT_TRUE(block->isBranch || table.geometry().isStraight(*block->head, *block, *block->tail));
    }
}

// Replays the table's own solution through fresh rules, one stroke for each group. Going backwards
// starts each stroke at its other end, since a player may begin at either.
void expectAPerfectGame(const Table& table, bool backwards) {
    StrokeRules rules(table);
    for (auto [group, cells] : rules.cells().solution()) {
        if (backwards) std::ranges::reverse(cells);
        // Gathers the answers of the whole stroke, so that a refused cell is reported once for its
        // group.
        bool accepted = rules.startFlow(cells.front());
        for (const Cell cell : std::span(cells).subspan(1)) accepted &= rules.updateFlow(cell);
        rules.endFlow();
        EXPECT_TRUE(accepted) << "group " << group;
    }
    EXPECT_EQ(rules.flowCount(), rules.totalFlow());
    EXPECT_EQ(rules.fillCount(), rules.totalFill());
    // As many moves as flows means that no flow took a second stroke.
    EXPECT_EQ(rules.moveCount(), rules.totalFlow());
}

TEST(ShippedPackages, KeepThePromisesOfTheScreens) {
    std::set<std::string> ids;
    std::size_t phoneLevels = 0;
    std::vector<Package> open;
    // Stays at the maximum if no phone package is locked, and the comparison with the credits then
    // fails.
    int cheapest = std::numeric_limits<int>::max();
    for (const PackagePtr& package : shippedPackages()) {
        EXPECT_TRUE(package->count >= FEWEST_IN_A_ROUND && package->count <= MOST_IN_A_ROUND) << package->id;
        // Packages and contents share this set, so a content may not have the id of a package
        // either.
        EXPECT_TRUE(ids.insert(package->id).second) << package->id;
        for (const ContentEntry& content : package->contents) {
            EXPECT_TRUE(ids.insert(content.id).second && content.timeout > 0) << content.id;
        }
        // An empty `cost` compares as less than 0, so a package without a cost must be unlocked.
        EXPECT_EQ(package->lock, package->cost > 0) << package->id;
        // The level count, the open packages and the cheapest price below are about phones alone.
        if (package->ipad) continue;
        phoneLevels += package->contents.size() * PUZZLES_PER_CONTENT;
        if (!package->lock) open.push_back(*package);
        if (package->lock) cheapest = std::min(cheapest, package->cost.value_or(0));
    }
    // A new player can buy a first package with the Rings of the start.
    EXPECT_LE(cheapest, Config::DEFAULT_CREDITS);
    EXPECT_GT(phoneLevels, 10'000u);
    // An assertion, because `front()` needs a package to be there.
    ASSERT_GE(open.size(), 8u);
    EXPECT_EQ(open.front().level, 0);
    // A new player must be able to meet each feature, and a hexagon board, without buying
    // anything.
    for (const auto feature : {&Package::block, &Package::bridge, &Package::branch}) {
        EXPECT_TRUE(std::ranges::any_of(open, feature));
    }
    EXPECT_TRUE(std::ranges::any_of(
        open, [](const Package& package) { return package.title.find("Hexagon") != std::string::npos; }));
}

class ShippedPuzzles : public testing::TestWithParam<int> {};

TEST_P(ShippedPuzzles, RunFromEasyToHardAndCanBePlayedPerfectly) {
    int contentNumber = 0;
    for (const PackagePtr& package : shippedPackages()) {
        for (const ContentEntry& entry : package->contents) {
            // Deals the contents out in turn: number 6 goes to shard 2, since 6 % 4 is 2. The
            // counter also rises for skipped contents, so all shards number them alike.
            if (contentNumber++ % SHARD_COUNT != GetParam()) continue;
            const ContentFile content = readContentFile(readAsset(entry.url()));
            // Stops here on a wrong count, since the loop below indexes this many puzzles.
            ASSERT_EQ(content.puzzleCount(), PUZZLES_PER_CONTENT) << entry.id;
            std::vector<int> difficulties;
            for (int puzzle = 0; puzzle < PUZZLES_PER_CONTENT; ++puzzle) {
                SCOPED_TRACE(content.index[puzzle]);
                const TablePtr table = content.createTable(puzzle);
                expectToFitItsPackage(*table, *package);
                expectSoundSharedCells(*table);
                EXPECT_TRUE(isWorthPlaying(*table));
                for (const bool backwards : {false, true}) expectAPerfectGame(*table, backwards);
                difficulties.push_back(difficultyOf(*table));
            }
            // Equal neighbours pass; a puzzle easier than the one before it fails.
            EXPECT_TRUE(std::ranges::is_sorted(difficulties)) << entry.id;
            // The tool has proved them all; a sample shows whether its rules have changed since.
            EXPECT_TRUE(hasProvenUniqueSolution(*content.createTable(0))) << entry.id;
        }
    }
}

// The end of the range is excluded, so the parameters 0 to 3 match the remainders that pick a
// shard.
INSTANTIATE_TEST_SUITE_P(, ShippedPuzzles, testing::Range(0, SHARD_COUNT));

TEST(ShippedPackages, HoldNoPuzzleTwice) {
    // One set for all packages, so a puzzle may not come back in another package either.
    std::set<std::string> shapes;
    for (const PackagePtr& package : shippedPackages()) {
        for (const ContentEntry& entry : package->contents) {
            const ContentFile content = readContentFile(readAsset(entry.url()));
            for (int puzzle = 0; puzzle < content.puzzleCount(); ++puzzle) {
                EXPECT_TRUE(shapes.insert(shapeOf(*content.createTable(puzzle))).second)
                    << content.index[puzzle];
            }
        }
    }
}

TEST(ShippedPackages, EachEndWithAPuzzleThatHintsAloneSolve) {
    test::BoardStage stage;
    Board& board = stage.board();
    for (const PackagePtr& package : shippedPackages()) {
        // Takes the last puzzle of the package's last content, the end of its order.
        const ContentEntry& entry = package->contents.back();
        SCOPED_TRACE(entry.id);
        stage.play(readContentFile(readAsset(entry.url())).createTable(PUZZLES_PER_CONTENT - 1));
        // Each hint must complete one flow, so as many hints as flows fill the board.
        for (int hint = 0; hint < board.totalFlow(); ++hint) {
            ASSERT_NE(board.showHints(), nullptr);
            stage.wait(150ms);
        }
        // With all flows shown there is nothing left to hint at.
        EXPECT_EQ(board.showHints(), nullptr);
        EXPECT_EQ(board.flowCount(), board.totalFlow());
        EXPECT_EQ(board.fillCount(), board.totalFill());
        // The same board serves all packages, so this game ends before the next one is played.
        board.end();
    }
}

}  // namespace
}  // namespace ol
