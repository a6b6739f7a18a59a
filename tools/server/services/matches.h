#pragma once

#include "framework/vo/replies.h"
#include "tools/server/services/call.h"

/// The calls about matches; their rules are in `Match`.
namespace server::matches {

/// A list holds the newest matches only, and of those that others have begun and the player has not, the
/// newest few: strangers may challenge him as often as they like, and his list stays readable.
inline constexpr std::size_t MOST_LISTED_MATCHES = 100;
inline constexpr std::size_t MOST_LISTED_CHALLENGES = 20;

/// Asking for the list counts as the player's daily visit.
MatchListPtr list(const Call& call, Id player);

Value getMatches(const Call& call);
/// Of the players who have no match with the caller, the one who logged in last.
Value getBestMatchPlayer(const Call& call);
Value startMatch(const Call& call);
Value startMatchFacebook(const Call& call);
Value startMatchEmail(const Call& call);
Value endMatch(const Call& call);
Value completeMatch(const Call& call);
Value notifyMatch(const Call& call);

}  // namespace server::matches
