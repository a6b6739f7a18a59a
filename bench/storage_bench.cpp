#include <benchmark/benchmark.h>

#include "game/config/puzzle_result.h"
#include "platform/runtime/local_storage.h"
#include "tests/support/runtime/temp_folder.h"

namespace test {
namespace {

using namespace platform;

/// The results of a player who has solved everything, which are stored whole after each puzzle.
ol::ResultsByPackage allResults() {
    constexpr int PACKAGES = 65;
    constexpr int PUZZLES = 200;
    ol::PuzzleResult solved;
    ol::PuzzleResult::fields(solved, [](std::string_view, auto& field) { field = 1; });

    ol::ResultsByPackage results;
    for (int package = 0; package < PACKAGES; ++package) {
        for (int puzzle = 0; puzzle < PUZZLES; ++puzzle) {
            results["package" + std::to_string(package)]["0_" + std::to_string(puzzle)] = solved;
        }
    }
    return results;
}

void storeAllResults(benchmark::State& state) {
    const TempFolder folder;
    const LocalStorage storage(folder.path());
    const ol::ResultsByPackage results = allResults();
    for ([[maybe_unused]] auto iteration : state) storage.write("results", toValue(results));
}

void loadAllResults(benchmark::State& state) {
    const TempFolder folder;
    const LocalStorage storage(folder.path());
    storage.write("results", toValue(allResults()));
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(fromValue<ol::ResultsByPackage>(storage.read("results")));
    }
}

BENCHMARK(storeAllResults)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAllResults)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
