#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "bench/goals.h"

namespace bench {
namespace {

/// The repetitions of all cases are shuffled together, so that a busy spell of the machine falls on a figure
/// and on its floor alike. The command line can override each of these.
constexpr const char* DEFAULT_FLAGS[] = {"--benchmark_enable_random_interleaving=true",
                                         "--benchmark_repetitions=5", "--benchmark_min_time=0.1",
                                         "--benchmark_time_unit=ms"};

class MedianCollector final : public benchmark::BenchmarkReporter {
public:
    Figures figures;

    bool ReportContext(const Context& context) override {
        fmt::print(stderr, "Measuring for about three minutes, on {} cores at a load of {:.1f}\n",
                   context.cpu_info.num_cpus, context.cpu_info.load_avg.at(0));
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.repetitions > 1 && run.aggregate_name != "median") continue;
            const std::string prefix = run.run_name.function_name + ": ";
            figures[prefix + "time"] = run.GetAdjustedRealTime();
            figures[prefix + "cpu"] = run.GetAdjustedCPUTime();
            for (const auto& [name, counter] : run.counters) figures[prefix + name] = counter;
        }
    }
};

}  // namespace
}  // namespace bench

/// Fails when a goal is missed.
int main(int argc, char** argv) {
    std::vector<std::string> flags(std::begin(bench::DEFAULT_FLAGS), std::end(bench::DEFAULT_FLAGS));
    std::vector<char*> arguments(argv, argv + argc);
    for (std::string& flag : flags) arguments.insert(arguments.begin() + 1, flag.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

    try {
        bench::MedianCollector collector;
        benchmark::RunSpecifiedBenchmarks(&collector);
        return bench::judge(collector.figures) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel_bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
