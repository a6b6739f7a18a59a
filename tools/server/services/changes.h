#pragma once

#include "tools/server/services/call.h"

/// The changes that players make to what they have, each booked once under the id that its call carries in
/// its "changeId" header, so that a device may send a change again until it has the answer.
namespace server::changes {

/// The most bytes in a change's id. A longer one is refused, so that it is not booked anew at every repeat.
inline constexpr std::size_t LONGEST_ID = 128;
/// The ids of a player's booked changes that are kept, newest first. A device sends a change again only
/// until it has the answer, so a repeat is always among the newest.
inline constexpr int REMEMBERED_IDS = 1000;

/// Books the call's change for the player under the call's id, or else under `ledgerId`, which an older
/// device names its ledger's upload with. False when the id is booked for him already: the change is not
/// made again, and the call answers from what he has now. A change without an id is new each time.
bool book(const Call& call, Id player, const std::optional<std::string>& ledgerId = std::nullopt);

/// Keeps the Rings that the call's change paid the player, so that a repeat answers with them as the
/// first call did.
void notePaid(const Call& call, Id player, std::int64_t rings);
/// What the call's change paid when it was booked; 0 without an id.
std::int64_t paid(const Call& call, Id player);

}  // namespace server::changes
