// The board by itself.

#include <benchmark/benchmark.h>

#include "tests/support/board/board_stage.h"

namespace bench {
namespace {

using namespace ol;
using namespace test;

/// From the device's touch to the changed pipes, on a solved 14 by 14 board: the finger cuts a path and
/// retreats, over and over.
void fingerMove(benchmark::State& state, BoardType type) {
    BoardStage stage("android-tablet");
    Board& board = stage.board();
    stage.play(largePuzzle(type));
    solve(stage, board);

    stage.press(board.cellCenter({10, 6}));
    const Matrix toDevice = board.stage()->toDevice();
    Point next = toDevice.map(board.cellCenter({10, 7}));
    Point last = toDevice.map(board.cellCenter({10, 6}));
    for ([[maybe_unused]] auto iteration : state) {
        nativeStage().touch(0, TouchPhase::Moved, next);
        std::swap(next, last);
    }
    if (!board.drawing()) throw std::runtime_error("The finger drew nothing");
}

/// With the disposal of the board before it.
void loadBoard(benchmark::State& state, BoardType type) {
    BoardStage stage("android-tablet");
    const TablePtr table = largePuzzle(type);
    for ([[maybe_unused]] auto iteration : state) {
        stage.board().load(table, 42);
        stage.wait(1ms);
    }
}

BENCHMARK_CAPTURE(fingerMove, square, Table::SQUARE);
BENCHMARK_CAPTURE(fingerMove, hex, Table::HEX);
BENCHMARK_CAPTURE(loadBoard, square, Table::SQUARE);
BENCHMARK_CAPTURE(loadBoard, hex, Table::HEX);

}  // namespace
}  // namespace bench
