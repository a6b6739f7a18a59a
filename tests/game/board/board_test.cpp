/*
 * Plays on a whole board through simulated touches and checks what comes out of it: counters,
 * sounds, labels, hints and the painted picture. The BoardTest fixture sets up a small puzzle,
 * counts the sounds played and appends the counters to a list at each report of the board, so a
 * test can tell a silent change from a reported one. The BoardPicture tests build their own stages
 * and look at textures, pixels or the number of quads. Time moves on through stage.wait, which the
 * labels and hints depend on.
 */
#include <gmock/gmock.h>

#include "framework/assets/assets_manager.h"
#include "framework/extensions/sound_manager.h"
#include "game/board/flow_colors.h"
#include "game/config/asset_names.h"
#include "platform/services/sound_playback.h"
#include "tests/support/allocations/idle_allocations.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/engine/table_picture.h"

namespace test {
namespace {

using namespace ol;
using testing::ElementsAre;
using testing::IsEmpty;

struct CountedPlayback : SoundPlayback {
    int plays = 0;

    Sound load(std::string_view) override { return Sound{1}; }
    // The running count doubles as the channel, so no two plays share one and the first gets 1.
    SoundChannel play(Sound, int) override { return static_cast<SoundChannel>(++plays); }
    void stop(SoundChannel) override {}
};

// Capitals are end points, small letters the cells between them and "#" a blocker. The flows take
// 4, 4 and 3 cells; "AB" belongs to two of them and counts twice, hence a total fill of 11 on 10
// open cells.
TablePtr smallPuzzle() {
    return tableFromPicture({"A a a AB", "C c # b", "# C B b"});
}

class BoardTest : public testing::Test {
protected:
    BoardTest() {
        stage.runtime().provide<SoundPlayback>(sounds);
        SoundManager::preloadSound(SoundManager::Index{{"Pick", "sounds/Pick.wav"}});
        board.onUpdate = [this](Board&) { updates.push_back(counters()); };
        stage.play(smallPuzzle());
    }

    std::string counters() const {
        return testing::PrintToString(std::tuple(board.flowCount(), board.fillCount(), board.moveCount()));
    }

    BoardStage stage;
    // Refers into the stage, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    Board& board = stage.board();
    std::shared_ptr<CountedPlayback> sounds = std::make_shared<CountedPlayback>();
    std::vector<std::string> updates;
};

TEST_F(BoardTest, ReportsEveryStrokeAndReset) {
    stage.stroke({{2, 1}});
    EXPECT_EQ(sounds->plays, 0) << "a blocker takes no touch";
    stage.stroke({{1, 0}, {2, 0}});
    EXPECT_EQ(sounds->plays, 1) << "a free cell starts nothing";

    solve(stage, board);
    // One play from the stroke above and six more for the three flows.
    EXPECT_EQ(sounds->plays, 7);
    EXPECT_EQ(board.totalFlow(), 3);
    EXPECT_EQ(board.totalFill(), 11);
    const Grid& grid = board.grid({1, 1});
    EXPECT_EQ(grid.flow->color, FlowColors::colorOf(2));
    EXPECT_EQ(grid.backdrop->color, FlowColors::tintOf(2));

    board.reset();
    // The two strokes that started nothing left no entry, while the reset reported its zeros.
    EXPECT_THAT(updates, ElementsAre("(1, 4, 1)", "(2, 8, 2)", "(3, 11, 3)", "(0, 0, 0)"));
    EXPECT_FALSE(grid.flow->visible || grid.backdrop->visible);
}

TEST_F(BoardTest, EndCommitsTheStrokeQuietlyAndRefusesTouches) {
    stage.press(board.cellCenter({0, 0}));
    // A second finger goes down on the end point of another flow. The counters below show one move
    // and the two cells of the first finger's stroke, so this one draws nothing.
    stage.press(board.cellCenter({0, 1}), 1);
    stage.move(board.cellCenter({1, 0}));
    EXPECT_TRUE(board.drawing());

    // Ending with the finger still down keeps the cells {0, 0} and {1, 0}. From here on neither
    // the touches nor the reset add a sound or a report.
    board.end();
    stage.move(board.cellCenter({2, 0}));
    stage.release(board.cellCenter({2, 0}));
    stage.stroke({{0, 1}, {1, 1}});
    EXPECT_EQ(counters(), "(0, 2, 1)");
    EXPECT_EQ(sounds->plays, 1);
    board.reset();
    EXPECT_THAT(updates, IsEmpty());
}

TEST_F(BoardTest, ShowsTheLabelsASecondAfterTheStartOrAtOnce) {
    board.setTextVisible(true);
    // Labels are group numbers counted from 1, row by row; the branch point shows both of its
    // flows in one label.
    EXPECT_THAT(stage.texts(), ElementsAre("1", "2|1", "3", "3", "2"));

    // The labels stay switched on for the next puzzle, but now they wait: none after 900 ms, all
    // there by 1100 ms.
    stage.play(smallPuzzle());
    stage.wait(900ms);
    EXPECT_THAT(stage.texts(), IsEmpty());
    stage.wait(200ms);
    EXPECT_TRUE(stage.shows("2|1"));
    EXPECT_EQ(board.grid({0, 0}).container->alpha, 1);
}

TEST_F(BoardTest, ReplaysAHintSilentlyAndKeepsFingersOut) {
    int calls = 0;
    stage.press(board.cellCenter({0, 1}));
    // The hint takes over from a stroke in progress. That stroke cost one move and the one sound,
    // so the single report afterwards reads two moves, with the sound count still at 1.
    EXPECT_EQ(board.showHints([&] { ++calls; }), board.table()->flows()[0]);
    stage.release(board.cellCenter({0, 1}));
    stage.press(board.cellCenter({0, 1}));
    EXPECT_TRUE(board.drawing());
    EXPECT_EQ(calls, 0);
    stage.wait(150ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sounds->plays, 1);
    EXPECT_THAT(updates, ElementsAre("(1, 4, 2)"));

    EXPECT_NE(board.showHints([&] { ++calls; }), nullptr);
    // Asked for before the previous hint has had time to run, yet both flows get drawn and both
    // callbacks are called.
    EXPECT_NE(board.showHints([&] { ++calls; }), nullptr);
    stage.wait(150ms);
    EXPECT_EQ(counters(), "(3, 11, 4)");
    EXPECT_EQ(board.showHints([&] { ++calls; }), nullptr);
    // Touches work again: tapping an end point of the last flow clears its three cells, and costs
    // no move because the last hint had the same colour.
    stage.stroke({{0, 1}});
    EXPECT_EQ(counters(), "(2, 8, 4)");
    EXPECT_EQ(calls, 3);
}

TEST_F(BoardTest, AHintThatOutlivesItsPuzzleLeavesTheNextAlone) {
    int calls = 0;
    board.showHints([&] { ++calls; });
    board.end();
    stage.play(tableFromPicture({"A a A"}));
    stage.press(board.cellCenter({0, 0}));
    // Long enough for the old hint to finish. Its callback still runs once, but it must neither
    // lift the new finger nor report on the new puzzle.
    stage.wait(200ms);
    EXPECT_TRUE(board.drawing());
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_EQ(calls, 1);
}

TEST_F(BoardTest, MayBeDisposedOfByItsOwnReport) {
    // Keeps the object alive while it is disposed of inside its own callback; without a holder the
    // rest of that call could run on a destroyed board.
    const DisplayObjectPtr held = board.shared();
    board.onUpdate = [](Board& reporter) { reporter.dispose(); };
    board.showHints([] { ADD_FAILURE() << "called back after the board had gone"; });
    stage.wait(2s);
    EXPECT_THAT(stage.paint().batches(), IsEmpty());
}

TEST(BoardPicture, HexagonalBridgesLieAlongTheUpperFlow) {
    BoardStage stage;
    // The first letter of the bridge names the upper flow. Its end points lie straight above and
    // below, then on one slant, then on the other, and the texture's number follows that axis.
    const std::pair<Picture, const char*> cases[] = {
        {{"B A B", "# ab #", "# A #"}, "grid-bridge-hex-1"},
        {{"A B #", "# ab A", "# B #"}, "grid-bridge-hex-2"},
        {{"# B A", "A ab #", "# B #"}, "grid-bridge-hex-3"},
    };
    for (const auto& [picture, name] : cases) {
        stage.play(tableFromPicture(picture, Table::HEX));
        EXPECT_EQ(stage.board().grid({1, 1}).bridge->texture(), AssetsManager::getTexture(name, GAME_ATLAS));
    }
}

bool showsColor(const Bitmap& frame, Point pixel, Color color) {
    const std::uint8_t* channels = frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    const auto near = [&](int i) {
        // Picks red, green and blue in turn from a 0xRRGGBB value: for i = 1 the shift is 8, which
        // turns 0x336699 into 0x66. The margin of 16 allows for blending.
        return std::abs(channels[i] - static_cast<int>(color >> (16 - 8 * i) & 0xFF)) < 16;
    };
    return near(0) && near(1) && near(2);
}

/// Draws the first flow, and follows its colour from the centre of each cell toward each side.
void expectCleanPipes(BoardStage& stage, const TablePtr& table, double size) {
    Board& board = stage.board();
    board.load(table, size);
    board.start();
    stage.wait(1100ms);
    drawFlow(stage, board, *table->flows()[0]);
    const Bitmap frame = stage.render();
    const auto colored = [&](Coord from, Coord to, double way, int group) {
        // A way of 0 is the centre of the first cell, 0.5 the border and 1 the centre of the
        // neighbour.
        const Point point = board.cellCenter(from) * (1 - way) + board.cellCenter(to) * way;
        return showsColor(frame, board.stage()->toDevice().map(point), FlowColors::colorOf(group));
    };

    const Geometry& geometry = table->geometry();
    for (const Block* block : table->flows()[0]->blocks()) {
        for (int side = 0; side < geometry.sideCount(); ++side) {
            const Coord next = geometry.neighbour(*block, side);
            if (block->tail && next == block->tail->cell()) {
                for (int step = 0; step < 50; ++step)
                    ASSERT_TRUE(colored(*block, next, step / 50.0, 0)) << "a gap";
            } else if (!block->isEnd() && next != block->head->cell()) {
                // Just short of the border, where a piece that is turned wrongly would show. The
                // test for an end point comes first because the block's head is dereferenced after
                // it.
                ASSERT_FALSE(colored(*block, next, 0.4, 0)) << "a stub";
            }
        }
    }
    // These two dots are neighbours with no pipe between them: each must reach a quarter of the
    // way but leave the border clear.
    ASSERT_TRUE(colored({0, 3}, {1, 3}, 0.25, 1));
    ASSERT_FALSE(colored({0, 3}, {1, 3}, 0.5, 1)) << "two dots touch";
}

TEST(BoardPicture, PipesJoinAndDotsStandApartAtEverySize) {
    for (const char* device : {"iphone5", "android-tablet"}) {
        BoardStage stage(device);
        for (const BoardType type : {Table::SQUARE, Table::HEX}) {
            const TablePtr table = tableFromPicture({"A a", "a a", "a A", "B B"}, type);
            for (const double size : {20, 42, 140}) {
                SCOPED_TRACE(testing::Message()
                             << device << ", type " << static_cast<int>(type) << ", " << size);
                expectCleanPipes(stage, table, size);
            }
        }
    }
}

TEST(BoardPicture, AFullBoardIsCheapToDraw) {
    for (const char* device : {"android-tablet", "ipad"}) {
        for (const BoardType type : {Table::SQUARE, Table::HEX}) {
            // A new stage for each type, since the last steps leave the labels on and a finger
            // down.
            BoardStage stage(device);
            Board& board = stage.board();
            stage.play(largePuzzle(type));
            stage.wait(1100ms);
            const auto quads = [&] { return stage.paint().vertices().size() / Painter::VERTICES_PER_QUAD; };
            const std::size_t outlines = 196, blockers = 4, bridges = 12, dots = 33, rings = 1;
            const std::size_t bare = outlines + blockers + bridges + dots + rings;
            EXPECT_EQ(quads(), bare);

            solve(stage, board);
            EXPECT_EQ(board.fillCount(), board.totalFill());
            // Solving adds one quad for each of the 196 - 4 = 192 cells without a blocker, and one
            // for each filled cell, where a shared cell counts twice.
            EXPECT_EQ(quads(), bare + (outlines - blockers) + board.totalFill());

            board.setTextVisible(true);
            stage.press(board.cellCenter({5, 5}));
            EXPECT_LE(stage.paint().batches().size(), 12u);
            EXPECT_EQ(idleAllocations(stage), 0u);
        }
    }
}

}  // namespace
}  // namespace test
