/*
 * Turns the cells of a board into finger strokes, and sets up a stage with one board to receive
 * them. A flow becomes its list of cells, the cells become their centres, and the centres go to
 * the stage as a single drag. The constructor loads the pictures and the font before it adds the
 * board, and `play` then places, loads and starts that board, which strokes need first.
 */
#include "tests/support/board/board_stage.h"

#include <algorithm>

#include "framework/assets/assets_manager.h"
#include "game/config/asset_names.h"
#include "platform/display/bitmap_font.h"
#include "tests/support/engine/table_picture.h"

namespace test {

using namespace ol;

std::vector<Point> centersOf(const Board& board, const std::vector<Coord>& cells) {
    std::vector<Point> centers;
    for (const Coord cell : cells) centers.push_back(board.cellCenter(cell));
    return centers;
}

std::vector<Point> centersOf(const Board& board, const Flow& flow) {
    std::vector<Coord> cells;
    for (const Block* block : flow.blocks()) cells.push_back(block->cell());
    return centersOf(board, cells);
}

void drawFlow(TestStage& stage, const Board& board, const Flow& flow) {
    stage.drag(centersOf(board, flow));
}

void solve(TestStage& stage, const Board& board) {
    // This copy of the pointer keeps the table and its flows alive for the whole loop, whatever
    // the strokes do to the board.
    const TablePtr table = board.table();
    for (const Flow* flow : table->flows()) {
        if (!flow->isBlocker) drawFlow(stage, board, *flow);
    }
}

// Flow n runs down the eighth column, from the branch point "MN" in the first row to the N in the
// last. It crosses the twelve rows of a to l on the way, on top each time because its letter comes
// first in "nx".
TablePtr largePuzzle(BoardType type) {
    Picture picture{"M m m m m m m MN O o o o o O"};
    for (char flow = 'a'; flow <= 'l'; ++flow) {
        std::string row = "X x x x x x x nx x x x x x X";
        // For flow c the row becomes "C c c c c c c nc c c c c c C".
        std::ranges::replace(row, 'x', flow);
        std::ranges::replace(row, 'X', static_cast<char>(std::toupper(flow)));
        picture.push_back(row);
    }
    picture.push_back("# # # P p p P N Q q q q Q #");
    return tableFromPicture(picture, type);
}

BoardStage::BoardStage(std::string_view profile) : DeviceStage(profile) {
    // `loadAtlas` returns once the files are ready, so the font below can take its texture and its
    // XML straight from the assets.
    loadAtlas(GAME_ATLAS, "game-hd", {{GAME_FONT_XML, "game-hd.fnt"}});
    registerBitmapFont(FONT_GAME,
                       std::make_shared<BitmapFont>(AssetsManager::getTexture("game-hd", GAME_ATLAS),
                                                    *AssetsManager::getAsset<XmlElement>(GAME_FONT_XML)));
    mBoard = root().add<Board>();
}

void BoardStage::play(const TablePtr& table) {
    const Stage& stage = *mBoard->stage();
    // The cell size follows from the puzzle's geometry and the stage, so the placement comes
    // before `load`, which needs that size.
    const BoardPlacement place = placeBoard(table->geometry(), stage.stageWidth, 0, stage.stageHeight);
    mBoard->moveTo(place.x, place.y);
    mBoard->load(table, place.cellSize);
    mBoard->start();
}

}  // namespace test
