#include "tools/server/services/players.h"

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

/// Turns an invited person into a player with an account.
void admit(const Call& call, Id player, const std::string& username, const Registration& registration) {
    call.db.run("UPDATE players SET username = ?, first_name = ?, last_name = ?, name = ? WHERE idx = ?",
                {username, registration.firstName, registration.lastName,
                 registration.name.empty() ? username : registration.name, player});
    accounts::open(call, player);
    standings::open(call, player);
}

/// Binds the session to the player, and lets the device come back without a password.
Value logIn(const Call& call, Id player, const std::string& device) {
    Database& db = call.db;
    db.run("DELETE FROM sessions WHERE login_date < ?", {(call.now - SESSION_LIFE).count()});
    db.run("REPLACE INTO sessions VALUES (?, ?, ?)", {call.session, player, call.now.count()});
    if (!device.empty()) db.run("REPLACE INTO devices VALUES (?, ?)", {player, fingerprint(device)});
    db.run("UPDATE accounts SET login_count = login_count + 1, last_login_date = ? WHERE player_idx = ?",
           {call.now.count(), player});
    return toValue(describe(db, player));
}

bool knowsDevice(Database& db, Id player, const std::string& device) {
    return db.scalar("SELECT 1 FROM devices WHERE player = ? AND hash = ?", {player, fingerprint(device)})
        .truthy();
}

/// Wrong passwords in a row from strangers' devices.
struct LoginFailures {
    Id player = 0;
    int count = 0;
    Seconds::rep lastDate = 0;

    static void fields(auto& self, auto&& field) {
        field("player", self.player);
        field("count", self.count);
        field("last_date", self.lastDate);
    }

    Seconds pause() const {
        Seconds pause = FIRST_PAUSE;
        for (int guess = FREE_GUESSES; guess < count && pause < LONGEST_PAUSE; ++guess) pause *= 2;
        return std::min(pause, LONGEST_PAUSE);
    }
};

LoginFailures loginFailures(Database& db, Id player) {
    return db.first<LoginFailures>("SELECT * FROM login_failures WHERE player = ?", {player})
        .value_or(LoginFailures{.player = player});
}

void requirePatience(const Call& call, Id player) {
    const LoginFailures failures = loginFailures(call.db, player);
    if (failures.count >= FREE_GUESSES && call.now < Seconds(failures.lastDate) + failures.pause()) {
        throw Refusal(ErrorCode::TooSoon, "Too many wrong passwords; try again later");
    }
}

void countGuess(const Call& call, Id player) {
    LoginFailures failures = loginFailures(call.db, player);
    ++failures.count;
    failures.lastDate = call.now.count();
    call.db.save("login_failures", failures);
}

/// The call carries no token of the social network, and every player sees the social ids of others, so the
/// id makes a player, but only the device that did so comes back as that player. Its e-mail argument is
/// ignored: such a login must never lead to a player who has a password.
Value logInSocially(const Call& call, const std::function<std::string(const Registration&)>& chooseUsername) {
    const Registration registration(call);
    // Without one, nobody could come back.
    const std::string device = call.name(8);
    const Id player = inviteFriend(call.db, call.name(2), registration.name);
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

Id inviteFriend(Database& db, const std::string& socialId, const std::string& name) {
    if (const auto known = find(db, "SELECT idx FROM players WHERE fb_id = ?", socialId)) return *known;
    return db.insert("INSERT INTO players (fb_id, name) VALUES (?, ?)", {socialId, name});
}

Id inviteByEmail(Database& db, const std::string& email, const std::string& name) {
    if (const auto known = find(db, "SELECT idx FROM players WHERE email = ?", email)) return *known;
    return db.insert("INSERT INTO players (email, name) VALUES (?, ?)", {email, name});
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

Value loginEmail(const Call& call) {
    const std::optional<Id> player = findByEmail(call.db, call.name(1));
    const std::string password = call.name(2);
    const std::string device = call.optionalName(4);
    const bool stranger = player && !knowsDevice(call.db, *player, device);
    if (stranger) requirePatience(call, *player);

    const Value hash = call.db.scalar("SELECT hash FROM passwords WHERE player = ?", {toValue(player)});
    if (player && verifyPassword(hash.text(), password)) {
        if (stranger) call.db.run("DELETE FROM login_failures WHERE player = ?", {*player});
        return logIn(call, *player, device);
    }
    constexpr const char* WRONG = "Wrong e-mail address or password";
    if (!stranger) throw Refusal(ErrorCode::WrongLogin, WRONG);
    // Answered rather than thrown, so that the guess stays counted.
    countGuess(call, *player);
    return Refusal(ErrorCode::WrongLogin, WRONG).answer();
}

Value checkUsername(const Call& call) {
    return findByUsername(call.db, call.name(0)).has_value();
}

Value checkEmail(const Call& call) {
    return findByEmail(call.db, call.name(0)).has_value();
}

Value registerEmail(const Call& call) {
    const std::string username = call.name(1);
    const std::string email = call.name(2);
    const std::string password = call.name(3);
    const Registration registration(call);
    requireFreeUsername(call.db, username);
    if (findByEmail(call.db, email)) throw Refusal(ErrorCode::Taken, "The e-mail address is taken");

    const Id player = inviteByEmail(call.db, email, registration.name);
    admit(call, player, username, registration);
    call.db.run("INSERT INTO passwords VALUES (?, ?)", {player, hashPassword(password, call.hashCost)});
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
