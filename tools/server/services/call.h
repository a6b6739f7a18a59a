#pragma once

#include "game/engine/package.h"
#include "tools/server/store/database.h"
#include "tools/server/store/secrets.h"

namespace server {

/// The game's packages, which give the prices and the winner's reward.
using Catalogue = std::vector<ol::PackagePtr>;

/// The `code` of a `VO_Error`.
enum class ErrorCode {
    BadArgument = 1,
    NotLoggedIn,
    NotYours,
    WrongLogin,
    Taken,
    NotEnough,
    OutOfTurn,
    TooSoon,
    AlreadyHeld
};

/// Ends a call: what it has changed is undone, and the caller gets a `VO_Error`.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The `VO_Error`. A call that refuses but must keep what it has changed answers with it, and throws
    /// nothing.
    Value answer() const;

    ErrorCode code;
};

/// What a call needs done with a password, outside the store's lock, before it is served.
struct PasswordWork {
    std::string password;
    /// The hash to check the password against. Without one, the password is hashed.
    std::optional<std::string> storedHash;
};

/// What became of the `PasswordWork`.
struct PasswordOutcome {
    bool matches = false;
    std::string hash;
};

/// What clients may make the server store in a span of time, so that the cheapest calls grow the database by
/// little. A test may give other ones.
struct Quotas {
    /// New players from one address, and from all, in a minute.
    int newPlayersPerAddress = 4;
    int newPlayers = 8;
    /// New players from all in an hour. Each may store the results of every puzzle of the game at once,
    /// some 3 MiB, since a player may have solved them all offline before his first login.
    int newPlayersAnHour = 12;
    /// The rounds of one week that count in a player's figures, each a row. A round takes minutes.
    int roundsAWeek = 1000;
};

/// One remote call while it is served. Arguments are read by their position on the wire, and reading one
/// that is missing or has the wrong shape throws a `Refusal`.
struct Call {
    /// The most bytes in a name, an address or an id.
    static constexpr std::size_t LONGEST_NAME = 320;

    Database& db;
    const Catalogue& catalogue;
    HashCost hashCost;
    const Quotas& quotas;
    Seconds now;
    /// The fingerprint of the caller's session id.
    std::string session;
    /// The caller's network address.
    std::string address;
    Value arguments;
    /// The value of the packet's "changeId" header, which names the change that the call makes; null
    /// without one.
    Value changeId;
    PasswordOutcome password;

    const Value& value(std::size_t position) const { return arguments.at(position); }
    /// Whether a text that the caller has sent may serve as a name, an address or an id.
    static bool isShortText(std::string_view text);

    /// A short text that is not empty.
    std::string name(std::size_t position) const;
    /// A short text; empty when absent.
    std::string optionalName(std::size_t position) const;
    /// A whole number.
    int number(std::size_t position) const;
    int numberFrom(int lowest, std::size_t position) const;

    /// The player whom a login has bound to the session.
    Id caller() const;
    /// The caller, provided that the argument is the caller's own player number.
    Id ownPlayer(std::size_t position) const;
    /// The caller, provided that the argument is the number of the caller's account.
    Id accountOwner(std::size_t position) const;
};

}  // namespace server
