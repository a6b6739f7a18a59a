#pragma once

#include "framework/vo/player.h"
#include "tools/server/services/call.h"

/// Who is who: registration, the logins and the search.
namespace server::players {

/// How many passwords for one player may be tried at once from one address, on devices that have never
/// logged in as that player, and how many from all addresses. Then one more may be tried each
/// `GUESS_INTERVAL`, and the counts come back with time. A device that has logged in as the player is never
/// held up, so a stranger cannot lock the owner out of his own devices.
inline constexpr int FREE_GUESSES = 5;
inline constexpr int FREE_GUESSES_FROM_ALL = 10;
inline constexpr Seconds GUESS_INTERVAL{3};
/// The newest sessions that one device keeps for one player; an older one is logged out.
inline constexpr int MOST_SESSIONS_PER_DEVICE = 4;
/// The people whom one player may have challenged, and who have not come yet.
inline constexpr int MOST_INVITED = 100;

/// Null when there is no such player.
PlayerPtr describe(Database& db, Id player);

/// The player with that social id or address. One who is not known yet is entered under `name`, as
/// invited by `challenger`, and finds the challenge waiting on arrival.
Id inviteFriend(const Call& call, Id challenger, const std::string& socialId, const std::string& name);
Id inviteByEmail(const Call& call, Id challenger, const std::string& email, const std::string& name);

Value startSession(const Call& call);
Value authenticate(const Call& call);
/// What `loginEmail` must have checked. Each check is counted against the address's free guesses.
PasswordWork loginEmailPassword(const Call& call);
Value loginEmail(const Call& call);
Value checkUsername(const Call& call);
Value checkEmail(const Call& call);
PasswordWork registerEmailPassword(const Call& call);
Value registerEmail(const Call& call);
Value registerFacebook(const Call& call);
Value createPlayer(const Call& call);
Value searchPlayer(const Call& call);
Value sendResetPassword(const Call& call);

}  // namespace server::players
