#pragma once

#include "framework/vo/player.h"
#include "tools/server/services/call.h"

/// Who is who: registration, the logins and the search.
namespace server::players {

/// How many wrong passwords for one player pass before the next must wait, from devices that have never
/// logged in as that player. Those that have are never held up, so strangers cannot lock the owner out.
inline constexpr int FREE_GUESSES = 5;
/// The first wait, which each further wrong password doubles.
inline constexpr Seconds FIRST_PAUSE = std::chrono::minutes(1);
inline constexpr Seconds LONGEST_PAUSE = std::chrono::hours(1);

/// Null when there is no such player.
PlayerPtr describe(Database& db, Id player);

/// The player with that social id or address. One who is not known yet is entered under `name`, and finds
/// the challenge waiting on arrival.
Id inviteFriend(Database& db, const std::string& socialId, const std::string& name);
Id inviteByEmail(Database& db, const std::string& email, const std::string& name);

Value startSession(const Call& call);
Value authenticate(const Call& call);
Value loginEmail(const Call& call);
Value checkUsername(const Call& call);
Value checkEmail(const Call& call);
Value registerEmail(const Call& call);
Value registerFacebook(const Call& call);
Value createPlayer(const Call& call);
Value searchPlayer(const Call& call);
Value sendResetPassword(const Call& call);

}  // namespace server::players
