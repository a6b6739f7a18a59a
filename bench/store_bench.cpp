#include <benchmark/benchmark.h>

#include "framework/app/online_groups.h"
#include "framework/core/core_application.h"
#include "game/config/game_groups.h"
#include "platform/data/json.h"
#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

using namespace ol;

constexpr int PACKAGES = 26;
constexpr int CONTENTS_IN_PACKAGE = 10;
constexpr int PUZZLES_IN_CONTENT = 50;

struct BareApplication : CoreApplication {};

ResultsByPackage everythingSolved() {
    ResultsByPackage results;
    for (int package = 0; package < PACKAGES; ++package) {
        for (int number = 0; number < CONTENTS_IN_PACKAGE * PUZZLES_IN_CONTENT; ++number) {
            const std::string key = std::to_string(number / PUZZLES_IN_CONTENT) + "_" +
                                    std::to_string(number % PUZZLES_IN_CONTENT);
            results["package_" + std::to_string(package)][key] = {9,   144, 10 + number % 20, 9, 144, 10,
                                                                  144, true};
        }
    }
    return results;
}

/// From one changed result to the disk, with 13,000 puzzles solved. The aim is under 16 ms.
void storeResult(benchmark::State& state) {
    TestStage stage;
    CoreApplication::launch<BareApplication>();
    CoreApplication::setProperties(SINGLE_GAME_LEVEL_GROUP, everythingSolved());
    for ([[maybe_unused]] auto iteration : state) {
        CoreApplication::changeProperties(SINGLE_GAME_LEVEL_GROUP, [](ResultsByPackage& results) {
            ++results["package_3"]["2_7"].moveCount;
        });
    }
}

/// The second write of each result, at its largest: none of the 13,000 has ever reached a server.
void storeLedger(benchmark::State& state) {
    TestStage stage;
    CoreApplication::launch<BareApplication>();
    OfflineLedger::Levels levels;
    for (const auto& [package, results] : everythingSolved()) {
        for (const auto& [key, result] : results) levels[package][key] = toJson(toValue(result));
    }
    CoreApplication::setProperties(OFFLINE_GROUP, OfflineLedger{.level = levels});
    for ([[maybe_unused]] auto iteration : state) {
        CoreApplication::changeProperties(OFFLINE_GROUP, [](OfflineLedger&) {});
    }
}

BENCHMARK(storeLedger)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(storeResult)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace test
