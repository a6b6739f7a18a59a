#include <benchmark/benchmark.h>

#include "tests/support/board/board_stage.h"

namespace test {
namespace {

using namespace ol;

/// From the device's touch to the changed pipes, on a solved 14 by 14 board: the finger cuts a path and
/// retreats, over and over. The aim is under 0.1 ms.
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
    if (!board.drawing()) state.SkipWithError("The finger drew nothing");
}

/// With the disposal of the board before it. The aim is under 3 ms.
void load(benchmark::State& state, BoardType type) {
    BoardStage stage("android-tablet");
    const TablePtr table = largePuzzle(type);
    for ([[maybe_unused]] auto iteration : state) {
        stage.board().load(table, 42);
        stage.wait(1ms);
    }
}

/// Turning the solved board into the quads of one frame.
void paint(benchmark::State& state, BoardType type) {
    BoardStage stage("android-tablet");
    stage.play(largePuzzle(type));
    solve(stage, stage.board());
    for ([[maybe_unused]] auto iteration : state) stage.paint();
    state.counters["draw calls"] = static_cast<double>(stage.paint().batches().size());
}

BENCHMARK_CAPTURE(fingerMove, square, Table::SQUARE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fingerMove, hex, Table::HEX)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, square, Table::SQUARE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, hex, Table::HEX)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, square, Table::SQUARE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, hex, Table::HEX)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
