#include <benchmark/benchmark.h>

#include <map>

#include "game/engine/content_file.h"
#include "game/engine/package.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/project_folders.h"

namespace test {
namespace {

using namespace ol;

/// The content files of the shipped package that takes the most bytes.
std::vector<Bytes> largestPackage() {
    std::map<std::size_t, std::vector<Bytes>> bySize;
    for (const PackagePtr& package : readPackageList(readFile(sourcePath("assets/packs/packages.data")))) {
        std::vector<Bytes> files;
        std::size_t size = 0;
        for (const ContentEntry& content : package->contents) {
            size += files.emplace_back(readFile(sourcePath("assets/" + content.url()))).size();
        }
        bySize[size] = std::move(files);
    }
    return bySize.rbegin()->second;
}

/// What the level grid does when it opens, out of its 30 ms.
void readPackage(benchmark::State& state) {
    const std::vector<Bytes> files = largestPackage();
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<ContentFile> contents;
        for (const Bytes& file : files) contents.push_back(readContentFile(file));
        benchmark::DoNotOptimize(contents);
    }
}

BENCHMARK(readPackage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
