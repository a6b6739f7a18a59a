#pragma once

#include "game/board/board.h"
#include "tests/support/device/device_stage.h"

namespace test {

/// The centres of the cells on the stage, for `TestStage::drag`.
std::vector<Point> centersOf(const ol::Board& board, const std::vector<ol::Coord>& cells);
std::vector<Point> centersOf(const ol::Board& board, const ol::Flow& flow);
/// Draws one flow of the solution with a finger.
void drawFlow(TestStage& stage, const ol::Board& board, const ol::Flow& flow);
/// Draws them all, one move each.
void solve(TestStage& stage, const ol::Board& board);

/// A puzzle of 14 by 14 cells, with a dozen bridges, a branch point and blockers.
ol::TablePtr largePuzzle(ol::BoardType type);

/// A board alone on a device, with its pictures and its font loaded.
class BoardStage : public DeviceStage {
public:
    explicit BoardStage(std::string_view profile = "android-phone");

    ol::Board& board() { return *mBoard; }
    /// Loads the puzzle as large as it fits, and starts the board.
    void play(const ol::TablePtr& table);
    void stroke(const std::vector<ol::Coord>& cells) { drag(centersOf(*mBoard, cells)); }

private:
    std::shared_ptr<ol::Board> mBoard;
};

}  // namespace test
