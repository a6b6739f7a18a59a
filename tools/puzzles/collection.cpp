/*
 * Makes the puzzles of a catalogue on several threads and packs them into files. Every puzzle is
 * first listed as an order with its own name, recipe and place for the result. Rounds of filling
 * follow, each remaking only the puzzles whose shape was already taken, until all shapes differ.
 * The packages are then assembled in catalogue order.
 */
#include "tools/puzzles/collection.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>

#include "tools/puzzles/packaging.h"

namespace ol {
namespace {

/// How often a puzzle is made again for being like an earlier one before its recipe counts as used up.
constexpr int ATTEMPT_LIMIT = 1000;

/// One puzzle to be made. Its chance comes from its name, so it does not matter who makes it or when.
struct Order {
    std::string name;
    Recipe recipe;
    Puzzle* result;

    void fill(int attempt) const {
        // The attempt starts the chain and each letter of the name stirs it, so a repeated order
        // draws different numbers in the next round.
        std::uint64_t seed = attempt;
        for (const unsigned char letter : name) seed = Random(seed + letter).next();
        Random chance(seed);
        *result = makePuzzle(recipe, chance);
    }
};

void fillAll(const std::vector<Order>& orders, int attempt, int threads,
             const std::function<void()>& onFilled) {
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so results are written without a
        // lock; only the reports need one.
        for (std::size_t order; (order = next++) < orders.size();) {
            orders[order].fill(attempt);
            const std::scoped_lock lock(reporting);
            onFilled();
        }
    };
    std::vector<std::future<void>> workers;
    while (std::ssize(workers) < threads) workers.push_back(std::async(std::launch::async, work));
    // `get` rethrows what a worker threw. `threads` must be at least 1, or no order would be
    // filled.
    for (std::future<void>& worker : workers) worker.get();
}

void fillDistinctly(std::vector<Order> orders, int threads, const Progress& progress) {
    const int total = static_cast<int>(orders.size());
    std::set<std::string> shapes;
    for (int attempt = 0; !orders.empty(); ++attempt) {
        if (attempt == ATTEMPT_LIMIT)
            throw std::runtime_error("No new puzzle is left for " + orders.front().name);
        // Counting resumes from the distinct shapes: if 4 of 100 puzzles were repeats, the next
        // report after 100 is 97.
        int made = static_cast<int>(shapes.size());
        fillAll(orders, attempt, threads, [&] { progress(++made, total); });

        std::vector<Order> repeats;
        // Comparing in list order, after all workers are done, keeps the choice of which twin is
        // remade independent of timing.
        for (const Order& order : orders) {
            if (!shapes.insert(order.result->shape).second) repeats.push_back(order);
        }
        orders = std::move(repeats);
    }
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is returned.
std::string fileNameOf(std::string_view url) {
    return std::string(url.substr(url.rfind('/') + 1));
}

}  // namespace

PackFiles makeCollection(const Catalogue& catalogue, int threads, const Progress& progress) {
    // A deque, because orders hold pointers to its elements, and `emplace_back` on a vector could
    // move them.
    std::map<std::string, std::deque<Puzzle>> puzzles;
    std::vector<Order> orders;
    for (const PackagePlan& plan : catalogue.packages) {
        for (const auto& [size, count] : plan.boards) {
            for (int number = 1; number <= count; ++number) {
                orders.push_back({fmt::format("{} {} {}x{} #{}", catalogue.seed, plan.id, size, size, number),
                                  plan.recipeFor(size), &puzzles[plan.id].emplace_back()});
            }
        }
    }
    fillDistinctly(std::move(orders), threads, progress);

    PackFiles files;
    std::vector<PackagePtr> packages;
    for (const PackagePlan& plan : catalogue.packages) {
        const auto [package, contents] =
            assemblePackage(plan, {puzzles[plan.id].begin(), puzzles[plan.id].end()});
        for (std::size_t page = 0; page < contents.size(); ++page) {
            files[fileNameOf(package->contents[page].url())] = writeContentFile(contents[page]);
        }
        packages.push_back(package);
    }
    files[fileNameOf(PACKAGE_LIST_URL)] = writePackageList(packages);
    return files;
}

}  // namespace ol
