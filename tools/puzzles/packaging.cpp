/*
 * Turns the puzzles of one package into its description and its content files. They are sorted by
 * size and then cut into pages, each of which becomes one content entry and the file at the same
 * position. Names get their letters last, when all pages are known.
 */
#include "tools/puzzles/packaging.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ol {
namespace {

constexpr int WIDEST_PHONE_BOARD = 11;
constexpr int HIGHEST_LEVEL = 10;
/// The mean difficulties of a package of level 0 and of one of the highest level.
constexpr double EASIEST_MEAN = 45;
constexpr double HARDEST_MEAN = 480;

constexpr double SECONDS_TO_LOOK = 15;
constexpr double SECONDS_PER_CELL = 0.3;
constexpr double SECONDS_PER_DIFFICULTY = 0.25;
constexpr int TIMEOUT_STEP_SECONDS = 5;
constexpr int HUNDREDTHS = 100;

// Needs at least one puzzle, as it divides by their number.
double meanDifficulty(std::span<const Puzzle> puzzles) {
    double sum = 0;
    for (const Puzzle& puzzle : puzzles) sum += puzzle.difficulty;
    return sum / static_cast<double>(puzzles.size());
}

/// Difficulty grows with a board's area, the level with its width.
double levelOf(std::span<const Puzzle> puzzles) {
    // Square roots turn area into width. A mean of 200 gives (14.14 - 6.71) / (21.91 - 6.71) =
    // 0.49 and so level 5, where a straight proportion would give 4.
    const double share = (std::sqrt(meanDifficulty(puzzles)) - std::sqrt(EASIEST_MEAN)) /
                         (std::sqrt(HARDEST_MEAN) - std::sqrt(EASIEST_MEAN));
    return std::round(std::clamp(share, 0.0, 1.0) * HIGHEST_LEVEL);
}

/// Time enough for the last and hardest puzzle of a page.
int timeoutOf(std::span<const Puzzle> page) {
    // Relies on the page being sorted by difficulty. Size 7 and difficulty 100 make 15 + 14.7 + 25
    // = 54.7 seconds, rounded up to 55 and returned as 5500.
    const Puzzle& hardest = page.back();
    const double seconds = SECONDS_TO_LOOK + SECONDS_PER_CELL * hardest.size * hardest.size +
                           SECONDS_PER_DIFFICULTY * hardest.difficulty;
    return static_cast<int>(std::ceil(seconds / TIMEOUT_STEP_SECONDS)) * TIMEOUT_STEP_SECONDS * HUNDREDTHS;
}

std::string sizeNameOf(std::span<const Puzzle> page) {
    // The page is in order of difficulty, so its smallest and largest boards can be anywhere in
    // it.
    const auto [smallest, largest] = std::ranges::minmax(page, {}, &Puzzle::size);
    if (smallest.size == largest.size) return fmt::format("{0}x{0}", largest.size);
    return fmt::format("{0}x{0} - {1}x{1}", smallest.size, largest.size);
}

/// Contents of one name become "7x7 A", "7x7 B" and so on.
void letterNamesakes(std::vector<ContentEntry>& contents) {
    // Holds pointers into the contents, which must not grow meanwhile. Letters follow the order of
    // the contents, and a name that occurs once stays as it is.
    std::map<std::string, std::vector<ContentEntry*>> byName;
    for (ContentEntry& content : contents) byName[content.name].push_back(&content);
    for (const auto& [name, namesakes] : byName) {
        if (namesakes.size() == 1) continue;
        char letter = 'A';
        for (ContentEntry* content : namesakes) content->name = name + ' ' + letter++;
    }
}

ContentFile contentFileOf(const std::string& contentId, std::span<const Puzzle> page) {
    ContentFile file;
    for (const Puzzle& puzzle : page) {
        file.index.push_back(fmt::format("{}_{}", contentId, file.puzzleCount() + 1));
        file.pack[file.index.back()] = puzzle.record;
    }
    return file;
}

}  // namespace

AssembledPackage assemblePackage(const PackagePlan& plan, std::vector<Puzzle> puzzles) {
    std::ranges::stable_sort(puzzles, {},
                             [](const Puzzle& puzzle) { return std::pair(puzzle.size, puzzle.difficulty); });
    // Takes the last puzzle for the largest, which holds until the pages below are sorted by
    // difficulty alone.
    Package package{.id = plan.id,
                    .title = plan.title,
                    .desc = plan.desc,
                    .level = levelOf(puzzles),
                    .lock = plan.cost.has_value(),
                    .cost = plan.cost.value_or(0),
                    .amount = 1,
                    .ipad = puzzles.back().size > WIDEST_PHONE_BOARD,
                    .count = plan.count,
                    .block = plan.style.blockers > 0,
                    .bridge = plan.style.bridges > 0,
                    .branch = plan.style.branches > 0};

    std::vector<ContentFile> contents;
    for (std::size_t first = 0; first < puzzles.size(); first += PUZZLES_PER_CONTENT) {
        // The number of puzzles has to be a multiple of PUZZLES_PER_CONTENT, since subspan must
        // not reach past the end.
        const std::span<Puzzle> page = std::span(puzzles).subspan(first, PUZZLES_PER_CONTENT);
        // Reorders the puzzles in place, so a small hard board may follow a large easy one within
        // a page.
        std::ranges::stable_sort(page, {}, &Puzzle::difficulty);
        const std::string id = fmt::format("{}_{}", plan.id, contents.size() + 1);
        package.contents.push_back({id, sizeNameOf(page), timeoutOf(page)});
        contents.push_back(contentFileOf(id, page));
    }
    letterNamesakes(package.contents);
    return {std::make_shared<Package>(std::move(package)), std::move(contents)};
}

}  // namespace ol
