/*
 * Turns a call's raw arguments into checked values and its session into a player, throwing a
 * `Refusal` for whatever doesn't fit. The services build on the two owner checks, which both start
 * from `caller()`, so a session without a login is refused before the argument is read.
 */
#include "tools/server/services/call.h"

#include <fmt/core.h>

#include "framework/vo/error.h"

namespace server {
namespace {

Refusal badArgument(std::size_t position, std::string_view expected) {
    // Positions count from 0 and the message from 1: position 2 is reported as "Argument 3".
    return {ErrorCode::BadArgument, fmt::format("Argument {} must be {}", position + 1, expected)};
}

}  // namespace

Value Refusal::answer() const {
    return toValue(VO_Error{.code = static_cast<double>(code), .msg = what()});
}

bool Call::isShortText(std::string_view text) {
    return text.size() <= LONGEST_NAME && text.find('\0') == std::string_view::npos;
}

std::string Call::name(std::size_t position) const {
    std::string text = optionalName(position);
    if (text.empty()) throw badArgument(position, "given");
    return text;
}

std::string Call::optionalName(std::size_t position) const {
    if (value(position).isNull()) return {};
    const auto text = fromValue<std::string>(value(position));
    if (!text || !isShortText(*text)) throw badArgument(position, "a short text");
    return *text;
}

int Call::number(std::size_t position) const {
    const auto whole = fromValue<int>(value(position));
    // The comparison with the number as sent refuses a value that the conversion to `int` would
    // alter, such as a fraction.
    if (!whole || whole != value(position).toNumber()) throw badArgument(position, "a whole number");
    return *whole;
}

int Call::numberFrom(int lowest, std::size_t position) const {
    const int whole = number(position);
    if (whole < lowest) throw badArgument(position, fmt::format("at least {}", lowest));
    return whole;
}

Id Call::caller() const {
    const auto player = fromValue<Id>(db.scalar("SELECT player FROM sessions WHERE hash = ?", {session}));
    if (!player) throw Refusal(ErrorCode::NotLoggedIn, "Not logged in");
    return *player;
}

Id Call::ownPlayer(std::size_t position) const {
    const Id player = caller();
    if (number(position) != player) throw Refusal(ErrorCode::NotYours, "Not your player");
    return player;
}

// The argument is the account's `idx`, but the result is the player's number: if account 7 belongs
// to player 3, this returns 3.
Id Call::accountOwner(std::size_t position) const {
    const Id player = caller();
    if (!db.scalar("SELECT 1 FROM accounts WHERE idx = ? AND player_idx = ?", {number(position), player})
             .truthy()) {
        throw Refusal(ErrorCode::NotYours, "Not your account");
    }
    return player;
}

}  // namespace server
