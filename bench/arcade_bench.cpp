#include <benchmark/benchmark.h>

#include "game/config/config.h"
#include "game/config/scene_names.h"
#include "game/scene/arcade_data.h"
#include "tests/support/game/arcade_steps.h"

namespace test {
namespace {

/// From the package list to the first frame of the level grid of a finished package, files and all. The aim
/// is under 30 ms.
void openLevelGrid(benchmark::State& state, const std::string& id) {
    TestGame game({.device = "android-tablet"});
    const PackagePtr pack = Config::findPackage(id);
    finishLevels(id, static_cast<int>(pack->contents.size()) * PUZZLES_PER_CONTENT);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.gotoScene(packageListScene());
        game.wait(100ms);
        const auto visit = std::make_shared<PackageVisit>();
        visit->pack = pack;
        state.ResumeTiming();

        game.gotoScene(levelGridScene(), visit);
        game.paint();
    }
}

BENCHMARK_CAPTURE(openLevelGrid, carnival, "carnival")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openLevelGrid, metropolis, "metropolis")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
