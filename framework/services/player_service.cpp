/*
 * Opens and ends sessions, logs players in, registers them and looks them up. `init` has to come
 * first, since it makes the gateway that the other calls go through. `authenticate` uses
 * `callTelling` and so reports how the call ended; the rest use `callCommand`, where a refusal
 * reaches the wrapper as null. Device and registration structs are spread into positional
 * arguments, whose order is part of the wire format.
 */
#include "framework/services/player_service.h"

#include "platform/runtime/trace.h"

namespace kelvane {

namespace {

// Gives a plain bool, so its callbacks cannot tell a no from a failed call.
bool isTruthy(const Value& answer) {
    return answer.truthy();
}

// Accepts a real boolean only: false stays false, while null or the number 0 gives nothing. This
// keeps a failed check from passing for a free address.
std::optional<bool> exactBoolean(const Value& answer) {
    return answer.isBoolean() ? std::optional(answer.truthy()) : std::nullopt;
}

}  // namespace

void PlayerService::init(const std::string& serverURL, const std::string& version,
                         std::function<void(bool)> callback) {
    // The result is ignored: on a second call the first gateway stays, with its URL and version,
    // and a session is still started over it.
    Service::init(serverURL, version);
    callCommand(START_SESSION, expect(std::move(callback), isTruthy));
}

// Ends the session on the server only; the gateway stays, so further calls can still be sent.
void PlayerService::endSession(ValueCallback callback) {
    callCommand(END_SESSION, std::move(callback));
}

// The outcome goes along with the player, because a null record alone would not show whether the
// server refused the login or the call failed.
void PlayerService::authenticate(double game_idx, const OptionalText& username, const DeviceIdentity& device,
                                 OutcomeCallback<VO_Player> callback) {
    callTelling(AUTHENTICATE, expectOutcome(std::move(callback)), game_idx, username, device.type, device.uid,
                device.token);
}

// `password` goes out as given, so the caller must have made the digest already.
void PlayerService::loginEmail(double game_idx, const std::string& email, const std::string& password,
                               const DeviceIdentity& device, RecordCallback<VO_Player> callback) {
    callCommand(LOGIN_EMAIL, expectRecord(std::move(callback)), game_idx, email, password, device.type,
                device.uid, device.token);
}

void PlayerService::sendResetPassword(const std::string& email, std::function<void(bool)> callback) {
    callCommand(SEND_RESET_PASSWORD, expect(std::move(callback), isTruthy), email);
}

void PlayerService::checkUsername(const std::string& username, ValueCallback callback) {
    callCommand(CHECK_USERNAME, std::move(callback), username);
}

void PlayerService::checkEmail(const std::string& email, std::function<void(std::optional<bool>)> callback) {
    callCommand(CHECK_EMAIL, expect(std::move(callback), exactBoolean), email);
}

// The third and fourth arguments are `email` and `password` here, but `fb_id` and `email` in the
// two methods below. All three lists have ten entries, so a mix-up does not show in their length.
void PlayerService::registerEmail(const Registration& data, RecordCallback<VO_Player> callback) {
    callCommand(REGISTER_EMAIL, expectRecord(std::move(callback)), data.game_idx, data.username, data.email,
                data.password, data.first_name, data.last_name, data.name, data.device.type, data.device.uid,
                data.device.token);
}

// A `password` set in `data` is left out without notice.
void PlayerService::registerFacebook(const Registration& data, RecordCallback<VO_Player> callback) {
    trace("[Player Services] registerFacebook");
    callCommand(REGISTER_FACEBOOK, expectRecord(std::move(callback)), data.game_idx, data.username,
                data.fb_id, data.email, data.first_name, data.last_name, data.name, data.device.type,
                data.device.uid, data.device.token);
}

void PlayerService::createPlayer(const Registration& data, RecordCallback<VO_Player> callback) {
    callCommand(CREATE_PLAYER, expectRecord(std::move(callback)), data.game_idx, data.username, data.fb_id,
                data.email, data.first_name, data.last_name, data.name, data.device.type, data.device.uid,
                data.device.token);
}

// The answer is read as one player, not as a list of matches.
void PlayerService::searchPlayer(double game_id, const std::string& keyword, const std::string& type,
                                 RecordCallback<VO_Player> callback) {
    callCommand(SEARCH_PLAYER, expectRecord(std::move(callback)), game_id, keyword, type);
}

}  // namespace kelvane
