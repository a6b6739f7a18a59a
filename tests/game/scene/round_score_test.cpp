/*
 * Feeds step outcomes to addStep() and checks the totals it keeps in MatchResults, both as a JSON
 * record and as rings earned.
 */
#include "game/scene/round_score.h"

#include <gmock/gmock.h>

#include "platform/data/json.h"

namespace ol {
namespace {

constexpr StepOutcome SOLVED_AT_HALF_TIME{.flowCount = 2,
                                          .totalFlow = 2,
                                          .fillCount = 16,
                                          .totalFill = 16,
                                          .time = 5000,
                                          .limit = 10000,
                                          .solved = true};
constexpr StepOutcome TIMED_OUT{
    .flowCount = 1, .totalFlow = 4, .fillCount = 12, .totalFill = 16, .time = 30000, .limit = 30000};

StepOutcome doubled(StepOutcome step) {
    step.doubled = true;
    return step;
}

TEST(RoundScore, AddsUpItsStepsInTheRecordThatTheOpponentReads) {
    MatchResults results;
    for (const StepOutcome& step :
         {TIMED_OUT, doubled(SOLVED_AT_HALF_TIME), doubled(TIMED_OUT), SOLVED_AT_HALF_TIME}) {
        addStep(results, step);
    }
    // The scores add up to 400 + 800 + 600 + 600 = 2400, which holds two full thousands and gives
    // 2 credits. The doubled flag adds 200 to either outcome here, and powerupsIndex names the
    // doubled steps, counted from 1.
    EXPECT_EQ(toJson(toValue(results)),
              R"({"credits":2,"powerupsIndex":{"2":"1","3":"1"},"score":2400,"scoreArray":[400,800,600,600],)"
              R"("timeArray":[0,5000,0,5000],"totalTime":10000})");
}

TEST(RoundScore, OnlyAFullThousandEarnsARing) {
    // A timed-out step adds 400: 599 becomes 999 and earns nothing, 600 becomes exactly 1000 and
    // earns a ring.
    for (const auto& [before, rings] : {std::pair(599.0, 0), std::pair(600.0, 1)}) {
        MatchResults results{.score = before};
        addStep(results, TIMED_OUT);
        EXPECT_EQ(results.credits, rings);
    }
}

}  // namespace
}  // namespace ol
