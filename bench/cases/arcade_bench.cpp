// The work between two frames, for a player who has solved every puzzle and has never been online.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "game/config/config.h"
#include "game/config/game_groups.h"
#include "game/config/single_results.h"
#include "game/scene/arcade_data.h"
#include "platform/data/json.h"
#include "platform/runtime/files.h"
#include "tests/support/game/arcade_steps.h"

namespace bench {
namespace {

using namespace test;

constexpr int RUNS = 9;
constexpr int ITERATIONS = 5;
/// How many different counts of flows, and of moves beyond those, the results have.
constexpr int SPREAD = 10;

/// A tablet has every package.
GameOptions onTablet(const TempFolder& data) {
    return {.device = "android-tablet", .dataFolder = data.path()};
}

// Fills the folder through a game of its own, which is gone when this returns, so that a
// benchmark's game starts from the stored files.
void solveEverything(const TempFolder& data) {
    const TestGame game(onTablet(data));
    for (const PackagePtr& pack : Config::PUZZLE_PACKAGES)
        finishLevels(pack->id, static_cast<int>(pack->contents.size()) * PUZZLES_PER_CONTENT);

    // Each result goes into two groups, the single game's levels and this ledger, and both must
    // agree.
    const auto ledger = CoreApplication::getProperties(OFFLINE_GROUP);
    CoreApplication::changeProperties(SINGLE_GAME_LEVEL_GROUP, [&](ResultsByPackage& packages) {
        // The cast cuts the fraction off: 0.74 * 10 gives 7.
        const auto spread = [] { return static_cast<int>(rng().uniform() * SPREAD); };
        for (auto& [id, results] : packages) {
            for (auto& [key, result] : results) {
                result.totalFlow += spread();
                // Built on the raised totalFlow, so the moves are never fewer than the flows: a
                // total of 5 raised by 3 is 8, and a spread of 4 makes 12 moves.
                result.moveCount = result.bestMoveCount = result.totalFlow + spread();
                ledger->level.value()[id][key] = toJson(toValue(result));
            }
        }
    });
    // Only now is the ledger complete; the callback above has filled it.
    CoreApplication::setProperties(OFFLINE_GROUP, ledger);
}

// All benchmarks here share one folder. The first call fills it, before its caller's timed loop,
// and later calls find it filled, with whatever storeResult has written since.
GameOptions everythingSolved() {
    static const TempFolder DATA;
    if (std::filesystem::is_empty(DATA.path())) solveEverything(DATA);
    return onTablet(DATA);
}

// Largest by the bytes of its content files, not by its number of puzzles.
PackagePtr largestPackage() {
    return std::ranges::max(Config::PUZZLE_PACKAGES, {}, [](const PackagePtr& pack) {
        std::uintmax_t bytes = 0;
        for (const ContentEntry& entry : pack->contents)
            bytes += std::filesystem::file_size(assetPath(entry.url()));
        return bytes;
    });
}

/// From the package list to the quads of the grid's first frame, the work of other threads included.
void openLevelGrid(benchmark::State& state) {
    TestGame game(everythingSolved());
    enterArcade(game);
    // Draws the package list beforehand, so that its own first frame is not timed with the grid's.
    game.paint();
    const auto visit = std::make_shared<PackageVisit>();
    visit->pack = largestPackage();
    for ([[maybe_unused]] auto iteration : state) {
        game.gotoScene(levelGridScene(), visit);
        game.paint();
    }
}

// The floor shown beside openLevelGrid: the same package read and parsed, with no scene around it.
void readPackageFiles(benchmark::State& state) {
    const TestGame game(everythingSolved());
    const PackagePtr pack = largestPackage();
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<ContentFile> contents;
        for (const ContentEntry& entry : pack->contents)
            contents.push_back(readContentFile(readFile(assetPath(entry.url()))));
        benchmark::DoNotOptimize(contents);
    }
}

/// With one iteration, this is the first write of a run.
void storeResult(benchmark::State& state) {
    const TestGame game(everythingSolved());
    const SingleResults results(largestPackage()->id);
    // Throws if the puzzle has no result, so the folder must have been filled first.
    PuzzleResult result = results.find(0, 0).value();
    for ([[maybe_unused]] auto iteration : state) {
        // Makes each write differ from the one before it.
        ++result.moveCount;
        results.recordCompletion(0, 0, result);
    }
}

// The floor for storeResult: the files of both groups replaced with the bytes they already hold.
// They are read before the loop, so only the writing is timed.
void rewriteStoredFiles(benchmark::State& state) {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const auto& file : std::filesystem::directory_iterator(everythingSolved().dataFolder)) {
        const std::string stem = file.path().stem();
        if (stem.ends_with(SINGLE_GAME_LEVEL_GROUP.name) || stem.ends_with(OFFLINE_GROUP.name))
            files.emplace_back(file.path(), readFile(file.path()));
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [path, content] : files) replaceFile(path, content);
    }
}

// Process CPU time takes in the other threads, which the calling thread's time would leave out.
BENCHMARK(openLevelGrid)->Iterations(1)->Repetitions(RUNS)->MeasureProcessCPUTime();
BENCHMARK(readPackageFiles)->Iterations(1)->Repetitions(RUNS);
BENCHMARK(storeResult)->Name("storeFirstResult")->Iterations(1)->Repetitions(RUNS);
// The time is the mean of five writes, the first of them included.
BENCHMARK(storeResult)->Iterations(ITERATIONS)->Repetitions(RUNS);
BENCHMARK(rewriteStoredFiles)->Iterations(ITERATIONS)->Repetitions(RUNS);

}  // namespace
}  // namespace bench
