#include "bench/goals.h"

#include <fmt/core.h>

#include <cmath>

namespace bench {

namespace {

/// A figure may be at most `times` its floor, plus `plus`.
struct Goal {
    const char* what;
    const char* unit;
    const char* figure;
    /// Empty when there is none.
    const char* floor;
    double times = 0;
    double plus = 0;
};

/// On a software rasteriser, which is what Xvfb has, the game runs at 30 frames a second.
constexpr double FRAME_TIME = 1000.0 / 30;
/// The noise of the allocator and of the scheduler, which is as near to "none" as can be measured.
constexpr double NO_GROWTH = 0.1;
constexpr double NO_CPU = 0.01;

constexpr Goal GOALS[] = {
    {"start to the first scene", "ms", "startAgain: time", "startBare: time", 1.5},
    {"  with a new data folder", "ms", "startFirstTime: time", "startBare: time", 1.5},
    {"peak memory", "MiB", "playGame: peak", "playBare: peak", 1, 60},
    {"  with the tutorial over a puzzle", "MiB", "playGame: last peak", "playBare: peak", 1, 60},
    {"  growth over 500 scene switches", "MiB", "switchScenes: growth", "", 0, NO_GROWTH},
    {"a frame of a full 14 x 14 board", "ms", "frameOfBoard: time", "frameOfBareQuads: time", 1.5},
    {"  draw calls", "", "frameOfBoard: draw calls", "", 0, 12},
    {"allocations while idle, ticks aside", "", "idleScreens: allocations", ""},
    {"finger move to pixels", "ms", "playGame: time", "playBare: time", 1, FRAME_TIME},
    {"opening the largest level grid", "ms", "openLevelGrid: cpu", "readPackageFiles: cpu", 0, 30},
    {"storing a result, all solved", "ms", "storeResult: cpu", "rewriteStoredFiles: cpu", 0, 16},
    {"  the first of a run", "ms", "storeFirstResult: cpu", "rewriteStoredFiles: cpu", 0, 16},
    {"minimised, of one core", "%", "playGame: minimised", "playBare: minimised", 0, NO_CPU},
    {"a finger move on the board, square", "ms", "fingerMove/square: cpu", "", 0, 0.1},
    {"  hexagonal", "ms", "fingerMove/hex: cpu", "", 0, 0.1},
    {"loading the board, square", "ms", "loadBoard/square: cpu", "", 0, 3},
    {"  hexagonal", "ms", "loadBoard/hex: cpu", "", 0, 3},
};

/// To at most three digits, unless it has more before the point; empty for not-a-number.
std::string amount(double number, std::string_view unit) {
    if (std::isnan(number)) return {};
    if (number >= 100) return fmt::format("{:.0f} {:<3}", number, unit);
    return fmt::format("{:.3g} {:<3}", std::round(number * 1000) / 1000 + 0.0, unit);
}

std::string describe(const Goal& goal) {
    if (goal.times == 0) return amount(goal.plus, goal.unit);
    if (goal.plus == 0) return fmt::format("{} x floor", goal.times);
    return "floor + " + amount(goal.plus, goal.unit);
}

void printRow(std::string_view what, std::string_view figure, std::string_view floor, std::string_view goal,
              std::string_view verdict) {
    fmt::print("{:<36}{:>11}{:>11}   {:<18}{}\n", what, figure, floor, goal, verdict);
}

}  // namespace

bool judge(const Figures& figures) {
    const auto measured = [&](const char* name) { return figures.contains(name) ? figures.at(name) : NAN; };
    bool allMet = true;
    printRow("", "figure    ", "floor    ", "goal, at most", "verdict");
    for (const Goal& goal : GOALS) {
        const double figure = measured(goal.figure);
        const double floor = measured(goal.floor);
        const double limit = goal.plus + (goal.times == 0 ? 0 : goal.times * floor);
        if (std::isnan(figure + limit)) continue;

        std::string verdict = figure <= limit ? "met" : "MISSED";
        if (goal.times > 1) verdict += fmt::format(" ({:.2f} x)", figure / floor);
        printRow(goal.what, amount(figure, goal.unit), amount(floor, goal.unit), describe(goal), verdict);
        allMet = allMet && figure <= limit;
    }
    return allMet;
}

}  // namespace bench
