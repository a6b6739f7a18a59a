/*
 * Reads a catalogue of packages, makes their puzzles and brings a folder in line with the result.
 * Writing starts after the whole collection is made, so an error before that leaves the folder as
 * it was. Exceptions end in a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <thread>

#include "platform/runtime/files.h"
#include "tools/puzzles/collection.h"

namespace {

using namespace ol;

constexpr int PROGRESS_STEP = 25;

// The carriage return makes each message overwrite the one before, which is why later output
// begins with a line break. A total of 60 shows 25, 50 and 60.
void showProgress(int made, int total) {
    if (made % PROGRESS_STEP == 0 || made == total) fmt::print(stderr, "\r{} of {} puzzles ", made, total);
}

/// Content files that the catalogue no longer has go away.
void writeFiles(const std::filesystem::path& folder, const PackFiles& files) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) replaceFile(folder / name, bytes);
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
        // Files with other extensions stay, whoever put them there.
        if (path.extension() == ".pak" && !files.contains(path.filename())) std::filesystem::remove(path);
    }
}

int run(int argc, char** argv) {
    std::string cataloguePath;
    std::string folder;
    std::optional<std::uint32_t> seed;
    // The library reports 0 when it can't tell the number of threads.
    int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    CLI::App command("Makes Vantrel's puzzles, each with exactly one solution.");
    command.add_option("catalogue", cataloguePath, "The packages to make, as JSON")->required();
    command.add_option("folder", folder, "Where the package list and the content files go")->required();
    command.add_option("--seed", seed, "Replaces the catalogue's seed");
    command.add_option("--threads", threads, "Changes only how long it takes")->check(CLI::PositiveNumber);
    // Returns from this function on a bad argument or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(command, argc, argv);

    Catalogue catalogue = parseCatalogue(asText(readFile(cataloguePath)));
    catalogue.seed = seed.value_or(catalogue.seed);
    const PackFiles files = makeCollection(catalogue, threads, showProgress);
    writeFiles(folder, files);
    fmt::print(stderr, "\n{} files written to {}\n", files.size(), folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "\n{}\n", error.what());
        return 1;
    }
}
