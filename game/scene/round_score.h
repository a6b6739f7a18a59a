#pragma once

#include "framework/vo/round.h"
#include "game/ol.h"

namespace ol {

/// How one step of a round has ended.
struct StepOutcome {
    int flowCount = 0;
    int totalFlow = 0;
    int fillCount = 0;
    int totalFill = 0;
    /// In milliseconds. A step that is not solved has used its whole limit.
    double time = 0;
    double limit = 0;
    bool solved = false;
    bool doubled = false;

    /// The connected flows and the filled cells, worth up to twice as much by the time left.
    int score() const;
};

/// Enters the round's next step in its results.
void addStep(MatchResults& results, const StepOutcome& step);

}  // namespace ol
