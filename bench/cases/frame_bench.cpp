// The application's frames, drawn by the real renderer.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "bench/bare_window/bare_window.h"
#include "bench/support/windowed_game.h"
#include "game/config/scene_names.h"
#include "game/scene/arcade_data.h"
#include "game/ui/alert_game_complete.h"
#include "platform/runtime/trace.h"
#include "tests/support/allocations/idle_allocations.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/tour/tour.h"

namespace bench {
namespace {

constexpr int FRAMES = 50;
constexpr int FRAME_RUNS = 9;
constexpr int SWITCHES = 500;
/// Until every cache has seen every scene.
constexpr int WARM_UP_SWITCHES = 100;
constexpr const char* PACKAGE = "first_steps";

/// The puzzle scene with a solved board of 14 by 14, and no dialog over it.
void showFullBoard(WindowedGame& game) {
    // Enters a puzzle the way a player does, to get a visit that the scenes have filled in, and
    // then puts the large table in its place.
    enterArcade(game);
    openPackage(game, PACKAGE);
    openLevel(game, 0);
    const auto visit = std::static_pointer_cast<PackageVisit>(game.scene()->data());
    game.gotoScene(levelGridScene(), visit);
    visit->table = largePuzzle(Table::SQUARE);
    game.gotoScene(SceneName::GAME_SINGLE, visit);

    solvePuzzle(game);
    // Solved need not mean full, and a board with empty cells would make the frame cheaper and the
    // comparison wrong. The exception ends the whole run.
    if (boardOf(game).fillCount() != boardOf(game).totalFill())
        throw std::runtime_error("The board is not full");
    AlertGameComplete::close();
    game.wait(1s);
    // Leaves the settled board, without the dialog, as the last frame, which quadsOfFullBoard
    // counts.
    game.drawFrame();
}

// Counts the quads of the entire frame, not just the board's. The game is closed again on return,
// before the bare window opens.
int quadsOfFullBoard() {
    WindowedGame game;
    showFullBoard(game);
    return static_cast<int>(game.lastFrame().vertices().size() / Painter::VERTICES_PER_QUAD);
}

void frameOfBoard(benchmark::State& state) {
    WindowedGame game;
    showFullBoard(game);
    for ([[maybe_unused]] auto iteration : state) game.drawFrame();
    state.counters["draw calls"] = static_cast<double>(game.lastFrame().batches().size());
}

void frameOfBareQuads(benchmark::State& state) {
    // Static, so the repetitions share one count and the game is opened for it only once.
    static const int QUADS = quadsOfFullBoard();
    BareWindow window(QUADS);
    window.drawFrame(WHITE);
    for ([[maybe_unused]] auto iteration : state) window.drawFrame(WHITE);
    state.counters["quads"] = QUADS;
}

/// In MiB, the graphics driver's included.
double heapInUse() {
    // Adds the blocks in use in the arenas to those mapped on their own. Memory that is freed but
    // kept by the allocator does not count.
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Round the login scene, the package list, the level grid and a puzzle, and back.
void switchScenes(benchmark::State& state) {
    WindowedGame game;
    setTraceSink([](std::string_view) {});  // A test run would keep its log in memory.
    const auto back = [&] { game.pressKey(Key::Back); };
    // One round is six switches and ends on the login scene, where the next one starts.
    const std::vector<Callback> steps{[&] { enterArcade(game); },
                                      [&] { openPackage(game, PACKAGE); },
                                      [&] { openLevel(game, 0); },
                                      back,
                                      back,
                                      [&] { game.gotoScene(SceneName::LOGIN); }};
    const auto goRound = [&](int switches) {
        // Checked only between rounds, so the number is rounded up to whole ones: 100 becomes 102
        // and 500 becomes 504. Both heap readings are therefore taken on the same scene.
        while (switches > 0) {
            for (const Callback& step : steps) {
                step();
                game.wait(1s);
                game.drawFrame();
                --switches;
            }
        }
    };

    goRound(WARM_UP_SWITCHES);
    const double before = heapInUse();
    for ([[maybe_unused]] auto iteration : state) goRound(SWITCHES);
    // The goal allows 0.1 MiB, about 208 bytes for each of the 504 switches, so even a small leak
    // per switch shows.
    state.counters["growth"] = heapInUse() - before;
}

void idleScreens(benchmark::State& state) {
    std::size_t allocations = 0;
    const auto count = [&](TestGame& game, const std::string& screen) {
        const std::size_t here = idleAllocations(game);
        // The counter holds only the sum over all screens; this line tells which screen to look
        // at.
        if (here > 0) fmt::print(stderr, "{} allocations on the screen {}\n", here, screen);
        allocations += here;
    };
    for ([[maybe_unused]] auto iteration : state) Tour({.visit = count}).run();
    state.counters["allocations"] = static_cast<double>(allocations);
}

// One repetition replaces the default of five, and the reporter then takes the single run instead
// of a median.
BENCHMARK(idleScreens)->Iterations(1)->Repetitions(1);
BENCHMARK(frameOfBoard)->Iterations(FRAMES)->Repetitions(FRAME_RUNS);
BENCHMARK(frameOfBareQuads)->Iterations(FRAMES)->Repetitions(FRAME_RUNS);
BENCHMARK(switchScenes)->Iterations(1)->Repetitions(1);

}  // namespace
}  // namespace bench
