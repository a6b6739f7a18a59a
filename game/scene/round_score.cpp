/*
 * Turns the end of a step into points and adds it to the running results of the match.
 */
#include "game/scene/round_score.h"

namespace ol {
namespace {

constexpr double POINTS_PER_FLOW = 100;
constexpr double INSTANT_FACTOR = 2;
constexpr double DOUBLE_SCORE_BONUS = 0.5;
constexpr double POINTS_PER_RING = 1000;

}  // namespace

// With 3 of 5 flows, 20 of 25 cells and a quarter of the limit used, the base is 300 + 400 and the
// factor 1.75: 1225 points, or 1575 when doubled.
int StepOutcome::score() const {
    const double base = flowCount * POINTS_PER_FLOW + totalFlow * POINTS_PER_FLOW * fillCount / totalFill;
    const double factor = INSTANT_FACTOR - time / limit + (doubled ? DOUBLE_SCORE_BONUS : 0);
    return wholePart(base * factor);
}

void addStep(MatchResults& results, const StepOutcome& step) {
    results.scoreArray.push_back(step.score());
    results.timeArray.push_back(step.solved ? step.time : 0);
    if (step.doubled) {
        // The size is read after the push, so the first step has key 1.
        results.powerupsIndex.emplace(results.scoreArray.size(), MatchResults::DOUBLE_SCORE);
    }
    results.score += results.scoreArray.back();
    results.credits = wholePart(results.score / POINTS_PER_RING);
    results.totalTime = step.limit;
}

}  // namespace ol
