#pragma once

#include "framework/core/scene_data.h"
#include "framework/vo/account.h"
#include "game/events/vantrel_event_type.h"

namespace ol {

struct StoreData : SceneData {
    StoreTab type = StoreTab::Credits;
};

/// Its `callback` opens the tournament when that is due; calling it more than once does no harm.
struct DailyBonusData : SceneData {
    /// The day, from 1 to 5, of the run of bonuses.
    int daily_bonus = 0;
    /// The Rings earned today.
    int credit = 0;
};

struct TournamentData : SceneData {
    VO_Stat stat;
};

}  // namespace ol
