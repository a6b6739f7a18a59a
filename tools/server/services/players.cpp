#include "tools/server/services/players.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/data/utf8.h"
#include "tools/server/services/accounts.h"
#include "tools/server/services/standings.h"

namespace server::players {
namespace {

/// A session is forgotten at the first login of anybody after this time.
constexpr Seconds SESSION_LIFE = std::chrono::days(30);
constexpr std::size_t LONGEST_MADE_USERNAME = 32;
/// What the quotas of new players count.
constexpr Seconds QUOTA_TIME = std::chrono::minutes(1);
constexpr Seconds LONG_QUOTA_TIME = std::chrono::hours(1);
/// Where the guesses for a player from every address are counted.
constexpr const char* EVERY_ADDRESS = "";

/// The arguments that the three registrations share.
struct Registration {
    std::string firstName;
    std::string lastName;
    std::string name;
    std::string device;

    explicit Registration(const Call& call)
        : firstName(call.optionalName(4)),
          lastName(call.optionalName(5)),
          name(call.optionalName(6)),
          device(call.optionalName(8)) {}
};

std::optional<Id> find(Database& db, const char* sql, const std::string& key) {
    return fromValue<Id>(db.scalar(sql, {key}));
}

std::optional<Id> findByUsername(Database& db, const std::string& username) {
    return find(db, "SELECT idx FROM players WHERE username = ?", username);
}

std::optional<Id> findByEmail(Database& db, const std::string& email) {
    return find(db, "SELECT idx FROM players WHERE email = ? AND username IS NOT NULL", email);
}

void requireFreeUsername(Database& db, const std::string& username) {
    if (findByUsername(db, username)) throw Refusal(ErrorCode::Taken, "The user name is taken");
}

void requireFreeEmail(Database& db, const std::string& email) {
    if (findByEmail(db, email)) throw Refusal(ErrorCode::Taken, "The e-mail address is taken");
}

/// "Big Tom" gives "big_tom", or "big_tom2" when that is taken.
std::string makeUsername(Database& db, std::string_view name) {
    std::string stem;
    for (const unsigned char character : name.substr(0, LONGEST_MADE_USERNAME)) {
        if (std::isalnum(character)) stem += static_cast<char>(std::tolower(character));
        if ((character == ' ' || character == '_') && !stem.empty()) stem += '_';
    }
    if (stem.empty()) stem = "player";

    std::string username = stem;
    for (int suffix = 2; findByUsername(db, username); ++suffix) username = stem + std::to_string(suffix);
    return username;
}

/// Refuses a new player beyond the quotas of the minute, from the caller's address or from all, and of the
/// hour from all.
void requireRoomForNewPlayer(const Call& call) {
    call.db.run("DELETE FROM arrivals WHERE date <= ?", {(call.now - LONG_QUOTA_TIME).count()});
    const Seconds::rep minuteAgo = (call.now - QUOTA_TIME).count();
    const Value fromAddress = call.db.scalar("SELECT count(*) FROM arrivals WHERE address = ? AND date > ?",
                                             {call.address, minuteAgo});
    const Value fromAll = call.db.scalar("SELECT count(*) FROM arrivals WHERE date > ?", {minuteAgo});
    if (fromAddress.toNumber() >= call.quotas.newPlayersPerAddress ||
        fromAll.toNumber() >= call.quotas.newPlayers) {
        throw Refusal(ErrorCode::TooSoon, "Too many new players; try again in a minute");
    }
    if (call.db.scalar("SELECT count(*) FROM arrivals").toNumber() >= call.quotas.newPlayersAnHour) {
        throw Refusal(ErrorCode::TooSoon, "Too many new players; try again later");
    }
}

/// Turns an invited person into a player with an account.
void admit(const Call& call, Id player, const std::string& username, const Registration& registration) {
    requireRoomForNewPlayer(call);
    call.db.run("INSERT INTO arrivals VALUES (?, ?)", {call.address, call.now.count()});
    call.db.run("UPDATE players SET username = ?, first_name = ?, last_name = ?, name = ? WHERE idx = ?",
                {username, registration.firstName, registration.lastName,
                 registration.name.empty() ? username : registration.name, player});
    call.db.run("DELETE FROM invitations WHERE guest = ?", {player});
    accounts::open(call, player);
    standings::open(call, player);
}

/// The player with that key in `column`, who is entered when unknown.
Id enter(const Call& call, Id challenger, const char* column, const std::string& key,
         const std::string& name) {
    if (const auto known =
            find(call.db, fmt::format("SELECT idx FROM players WHERE {} = ?", column).c_str(), key)) {
        return *known;
    }
    const Id player = call.db.insert(
        fmt::format("INSERT INTO players ({}, name) VALUES (?, ?)", column).c_str(), {key, name});
    if (challenger != 0) {
        const auto invited = call.db.scalar("SELECT count(*) FROM invitations WHERE host = ?", {challenger});
        if (invited.toNumber() >= MOST_INVITED) {
            throw Refusal(ErrorCode::BadArgument, "Too many challenges to people who have not come yet");
        }
        call.db.run("INSERT INTO invitations VALUES (?, ?)", {player, challenger});
    }
    return player;
}

/// Binds the session to the player, and lets the device come back without a password.
Value logIn(const Call& call, Id player, const std::string& device) {
    Database& db = call.db;
    const std::string deviceHash = device.empty() ? "" : fingerprint(device);
    db.run("DELETE FROM sessions WHERE login_date < ?", {(call.now - SESSION_LIFE).count()});
    db.run("REPLACE INTO sessions (hash, player, login_date, device) VALUES (?, ?, ?, ?)",
           {call.session, player, call.now.count(), deviceHash});
    db.run(R"(DELETE FROM sessions WHERE player = ?1 AND device = ?2 AND rowid NOT IN (
                  SELECT rowid FROM sessions WHERE player = ?1 AND device = ?2
                  ORDER BY login_date DESC, rowid DESC LIMIT ?3))",
           {player, deviceHash, MOST_SESSIONS_PER_DEVICE});
    if (!device.empty()) db.run("REPLACE INTO devices VALUES (?, ?)", {player, deviceHash});
    db.run("UPDATE accounts SET login_count = login_count + 1, last_login_date = ? WHERE player_idx = ?",
           {call.now.count(), player});
    return toValue(describe(db, player));
}

bool knowsDevice(Database& db, Id player, const std::string& device) {
    return db.scalar("SELECT 1 FROM devices WHERE player = ? AND hash = ?", {player, fingerprint(device)})
        .truthy();
}

/// The moment from which strangers' devices at `address` may try as many passwords for the player as
/// `free`; each try puts it off by `GUESS_INTERVAL`. No row is kept once it has passed.
Seconds guessesFreeFrom(const Call& call, Id player, const std::string& address) {
    const Value stored =
        call.db.scalar("SELECT free_date FROM guesses WHERE player = ? AND address = ?", {player, address});
    return std::max(Seconds(fromValue<Seconds::rep>(stored).value_or(0)), call.now);
}

/// Counts a stranger's guess against his address and against every address, so that many addresses do not
/// guess faster than a few.
void countGuess(const Call& call, Id player) {
    const std::pair<std::string, int> counts[] = {{call.address, FREE_GUESSES},
                                                  {EVERY_ADDRESS, FREE_GUESSES_FROM_ALL}};
    for (const auto& [address, free] : counts) {
        if (guessesFreeFrom(call, player, address) - call.now > GUESS_INTERVAL * (free - 1)) {
            throw Refusal(ErrorCode::TooSoon, "Too many passwords from here; try again in a few seconds");
        }
    }
    call.db.run("DELETE FROM guesses WHERE free_date <= ?", {call.now.count()});
    for (const auto& [address, free] : counts) {
        call.db.run("REPLACE INTO guesses VALUES (?, ?, ?)",
                    {player, address, (guessesFreeFrom(call, player, address) + GUESS_INTERVAL).count()});
    }
}

/// The call carries no token of the social network, and every player sees the social ids of others, so the
/// id makes a player, but only the device that did so comes back as that player. Its e-mail argument is
/// ignored: such a login must never lead to a player who has a password.
Value logInSocially(const Call& call, const std::function<std::string(const Registration&)>& chooseUsername) {
    const Registration registration(call);
    // Without one, nobody could come back.
    const std::string device = call.name(8);
    const Id player = inviteFriend(call, 0, call.name(2), registration.name);
    if (call.db.scalar("SELECT username FROM players WHERE idx = ?", {player}).isNull()) {
        admit(call, player, chooseUsername(registration), registration);
    } else if (!knowsDevice(call.db, player, device)) {
        throw Refusal(ErrorCode::WrongLogin, "That player has come from another device");
    }
    return logIn(call, player, device);
}

}  // namespace

PlayerPtr describe(Database& db, Id player) {
    return db.shared<VO_Player>("SELECT * FROM players WHERE idx = ?", {player});
}

Id inviteFriend(const Call& call, Id challenger, const std::string& socialId, const std::string& name) {
    return enter(call, challenger, "fb_id", socialId, name);
}

Id inviteByEmail(const Call& call, Id challenger, const std::string& email, const std::string& name) {
    return enter(call, challenger, "email", email, name);
}

Value startSession(const Call&) {
    return true;
}

Value authenticate(const Call& call) {
    const std::string device = call.name(3);
    const auto player = fromValue<Id>(
        call.db.scalar("SELECT idx FROM players JOIN devices ON player = idx WHERE username = ? AND hash = ?",
                       {call.name(1), fingerprint(device)}));
    if (!player) throw Refusal(ErrorCode::WrongLogin, "This device has not logged in as that player");
    return logIn(call, *player, device);
}

PasswordWork loginEmailPassword(const Call& call) {
    const std::optional<Id> player = findByEmail(call.db, call.name(1));
    PasswordWork work{.password = call.name(2), .storedHash = ""};
    if (!player) return work;
    if (!knowsDevice(call.db, *player, call.optionalName(4))) countGuess(call, *player);
    work.storedHash = call.db.scalar("SELECT hash FROM passwords WHERE player = ?", {*player}).text();
    return work;
}

Value loginEmail(const Call& call) {
    const std::optional<Id> player = findByEmail(call.db, call.name(1));
    const std::string device = call.optionalName(4);
    if (!player || !call.password.matches)
        throw Refusal(ErrorCode::WrongLogin, "Wrong e-mail address or password");
    // The guesses stay counted: a stranger at the same address must not get fresh ones from the owner.
    return logIn(call, *player, device);
}

Value checkUsername(const Call& call) {
    return findByUsername(call.db, call.name(0)).has_value();
}

Value checkEmail(const Call& call) {
    return findByEmail(call.db, call.name(0)).has_value();
}

PasswordWork registerEmailPassword(const Call& call) {
    // What would refuse the registration is known before the costly hash.
    requireFreeUsername(call.db, call.name(1));
    requireFreeEmail(call.db, call.name(2));
    requireRoomForNewPlayer(call);
    return {.password = call.name(3)};
}

Value registerEmail(const Call& call) {
    const std::string username = call.name(1);
    const std::string email = call.name(2);
    const Registration registration(call);
    requireFreeUsername(call.db, username);
    requireFreeEmail(call.db, email);

    const Id player = inviteByEmail(call, 0, email, registration.name);
    admit(call, player, username, registration);
    call.db.run("INSERT INTO passwords VALUES (?, ?)", {player, call.password.hash});
    return logIn(call, player, registration.device);
}

Value registerFacebook(const Call& call) {
    return logInSocially(call, [&](const Registration& registration) {
        const std::string suggested = call.optionalName(1);
        return makeUsername(call.db, suggested.empty() ? registration.name : suggested);
    });
}

Value createPlayer(const Call& call) {
    return logInSocially(call, [&](const Registration&) {
        std::string username = call.name(1);
        requireFreeUsername(call.db, username);
        return username;
    });
}

Value searchPlayer(const Call& call) {
    call.caller();
    std::string keyword = call.name(1);
    const std::string type = call.name(2);
    if (type == "email") return toValue(describe(call.db, findByEmail(call.db, keyword).value_or(0)));
    if (type != "username") throw Refusal(ErrorCode::BadArgument, "Unknown kind of search");

    // People type the name as it is shown, with its spaces and capitals. SQLite folds only those of ASCII.
    std::replace(keyword.begin(), keyword.end(), ' ', '_');
    return toValue(describe(call.db, findByUsername(call.db, toLowerCase(keyword)).value_or(0)));
}

Value sendResetPassword(const Call&) {
    return false;
}

}  // namespace server::players
