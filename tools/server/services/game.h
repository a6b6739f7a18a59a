#pragma once

#include "tools/server/services/call.h"

namespace server::game {

/// Books the offline ledger once, and answers everything that a game needs to go online.
Value init(const Call& call);
/// Keeps the player's highest score on that leaderboard.
Value submitScore(const Call& call);

}  // namespace server::game
