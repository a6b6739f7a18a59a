// The built game and the bare window as programs of their own, watched and driven from outside.

#include <benchmark/benchmark.h>

#include <thread>

#include "bench/bare_window/bare_window.h"
#include "bench/support/windowed_game.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/server/test_server.h"

namespace bench {
namespace {

constexpr int STARTS = 15;
constexpr int SESSIONS = 3;
constexpr int FINGER_MOVES = 30;
/// For a scene to slide in and take touches.
constexpr Seconds PAUSE = 1s;
/// Longer than the interval of the reachability probe.
constexpr Seconds TIME_MINIMISED = 5s;

/// What to click in the game's window and what to look for there.
struct Route {
    /// On the login scene, the package list and the level grid.
    std::vector<Landmark> buttons;
    /// The first two cells of a path.
    Point dot;
    Point neighbor;
    /// The tutorial has an atlas of its own, so with it the game holds all three.
    Point helpButton;
    Landmark tutorial;
};

/// Plays the route inside this process, where the layout can be asked.
Route rehearse() {
    WindowedGame game;
    Route route;
    // Beside the label, where the button has its own colour.
    const auto landmarkOf = [&](const DisplayObjectPtr& button) {
        const Rect box = button->stageBounds();
        return game.landmarkAt({box.x + box.width / 8, box.y + box.height * 3 / 4});
    };
    const auto follow = [&](const DisplayObjectPtr& button) {
        game.wait(2s);
        route.buttons.push_back(landmarkOf(button));
        game.tap(button);
        game.wait(2s);
    };
    follow(buttonOfType(game, "red"));
    follow(findPackageButton(game, game.findAll<PuzzlePackageRenderer>().front()->data()->id()));
    follow(levelButton(game, 0));

    const Board& board = boardOf(game);
    const auto& path = board.table()->flows().front()->blocks();
    route.dot = game.landmarkAt(board.cellCenter(path[0]->cell())).point;
    route.neighbor = game.landmarkAt(board.cellCenter(path[1]->cell())).point;

    const auto help = buttonOfType(game, "square-help");
    route.helpButton = game.landmarkAt(help->stageBounds().center()).point;
    game.tap(help);
    game.wait(3s);
    route.tutorial = landmarkOf(game.find<Button>());
    return route;
}

const Route& route() {
    static const Route ROUTE = rehearse();
    return ROUTE;
}

/// A program with a window, and the pixel by which its first scene is known.
struct Program {
    std::vector<std::string> command;
    Landmark firstScene;

    std::unique_ptr<Process> start() const {
        auto process = VirtualScreen::shared().start(command);
        VirtualScreen::shared().waitFor(firstScene);
        return process;
    }
};

Program bareWindow() {
    return {{buildPath("bin/bare-window")}, {{0, 0}, BareWindow::LEFT_COLOR}};
}

Program game(const TempFolder& data) {
    static const TestServer SERVER;
    return {{buildPath("bin/vantrel"), "--data-dir", data.path(), "--server", SERVER.url()},
            route().buttons.front()};
}

void timeStart(benchmark::State& state, const Program& program) {
    VirtualScreen::shared().clear();
    std::unique_ptr<Process> process;
    for ([[maybe_unused]] auto iteration : state) process = program.start();
}

void startBare(benchmark::State& state) {
    timeStart(state, bareWindow());
}

void startFirstTime(benchmark::State& state) {
    const TempFolder data;
    timeStart(state, game(data));
}

void startAgain(benchmark::State& state) {
    const TempFolder data;
    const Program program = game(data);
    VirtualScreen::shared().clear();
    program.start();
    timeStart(state, program);
}

struct Move {
    Point pointer;
    Landmark result;
};

/// Moves the pointer to and fro, and waits each time until the pixel at `to` has followed. So each move comes
/// just after a frame, which is the worst moment for it.
void timeMoves(benchmark::State& state, Point from, Point to) {
    VirtualScreen& screen = VirtualScreen::shared();
    const auto learn = [&](Point point) {
        screen.movePointer(point);
        std::this_thread::sleep_for(PAUSE);
        return Move{point, {to, screen.colorAt(to)}};
    };
    Move next = learn(to);
    Move last = learn(from);
    if (next.result.matches(last.result.color)) throw std::runtime_error("The pointer draws nothing");

    for ([[maybe_unused]] auto iteration : state) {
        screen.movePointer(next.pointer);
        screen.waitFor(next.result);
        std::swap(next, last);
    }
}

void measureMinimised(benchmark::State& state, const Process& process) {
    VirtualScreen::shared().minimise();
    std::this_thread::sleep_for(PAUSE);
    const Seconds before = process.cpuTime();
    std::this_thread::sleep_for(TIME_MINIMISED);
    state.counters["minimised"] = 100 * (process.cpuTime() - before) / TIME_MINIMISED;
}

void playBare(benchmark::State& state) {
    VirtualScreen::shared().clear();
    const auto process = bareWindow().start();
    timeMoves(state, {0, 0}, {BareWindow::WIDTH - 1, 0});
    state.counters["peak"] = process->peakMemory();
    measureMinimised(state, *process);
}

void playGame(benchmark::State& state) {
    const TempFolder data;
    const Program program = game(data);
    VirtualScreen& screen = VirtualScreen::shared();
    const auto click = [&](Point point) {
        std::this_thread::sleep_for(PAUSE);
        screen.press(point);
        screen.release();
    };
    screen.clear();
    const auto process = program.start();
    for (const Landmark& button : route().buttons) {
        screen.waitFor(button);
        click(button.point);
    }

    std::this_thread::sleep_for(2 * PAUSE);
    screen.press(route().dot);
    timeMoves(state, route().dot, route().neighbor);
    screen.release();
    state.counters["peak"] = process->peakMemory();

    click(route().helpButton);
    screen.waitFor(route().tutorial);
    std::this_thread::sleep_for(PAUSE);
    state.counters["last peak"] = process->peakMemory();
    measureMinimised(state, *process);
}

BENCHMARK(startBare)->Iterations(1)->Repetitions(STARTS);
BENCHMARK(startFirstTime)->Iterations(1)->Repetitions(STARTS);
BENCHMARK(startAgain)->Iterations(1)->Repetitions(STARTS);
BENCHMARK(playBare)->Iterations(FINGER_MOVES)->Repetitions(SESSIONS);
BENCHMARK(playGame)->Iterations(FINGER_MOVES)->Repetitions(SESSIONS);

}  // namespace
}  // namespace bench
