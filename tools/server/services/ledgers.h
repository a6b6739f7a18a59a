#pragma once

#include "framework/vo/offline_ledger.h"
#include "tools/server/services/call.h"

/// The offline ledgers that devices upload, each booked once.
namespace server::ledgers {

/// The ids of a player's booked ledgers that are remembered, newest first. A device sends one upload again
/// only until it has the answer, so a repeat is always among the newest.
inline constexpr int REMEMBERED_IDS = 64;

/// Books `ledger` for the player, unless a ledger with its id has been booked for him already: a repeat is
/// answered as the first was, from the account as it stands. One without an id is booked each time.
void book(const Call& call, Id player, const OfflineLedger& ledger);

}  // namespace server::ledgers
