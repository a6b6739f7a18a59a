/*
 * Runs login, friend list and dialogs through the host's `SocialNetwork` service, and answers by
 * itself where that is not supported. One `Session` holds the `connected` flag and the waiting
 * callbacks. A login passes through `handleSession` and a "/me" request and ends in
 * `handleProfile`; a friend request ends in `handleFriends`. Friends are requested from the
 * network only once a login or relogin has set `connected`, which happens when the answer arrives,
 * not when the call is made.
 */
#include "framework/connect/facebook_connect.h"

#include <fmt/core.h>

#include "framework/core/core_application.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace kelvane {

std::optional<SocialProfile> FacebookConnect::TEST_PROFILE;

const Value FacebookConnect::TEST_FRIENDS = Value::object({
    {"data", Value::array({
                 Value::object({{"id", "900000001"}, {"name", "Ada Quill"}}),
                 Value::object({{"id", "900000002"}, {"name", "Bruno Tarn"}}),
                 Value::object({{"id", "900000003"}, {"name", "Cleo Marsh"}}),
             })},
    {"paging", Value::object({{"next", "https://social.example/me/friends?offset=3"}})},
});

namespace {

constexpr std::string_view PROFILE_FIELDS =
    "id,name,first_name,last_name,gender,timezone,verified,updated_time,third_party_id";

const ResetAfterRun RESET{FacebookConnect::TEST_PROFILE};

// An `Owner`, so that network answers wrapped in `whileAlive` are dropped once the session is
// gone.
struct Session : Owner {
    bool connected = false;
    FacebookConnect::LoginCallback loginCallback;
    FacebookConnect::FriendsCallback friendsCallback;
};

Session& session() {
    return perRun<Session>();
}

// Call this only after `supported` has returned true: the service is dereferenced without a check.
SocialNetwork& network() {
    return *findService<SocialNetwork>();
}

/// Tells whether a session is open already.
bool initNetwork(const std::string& appID, const std::string& urlSchemeSuffix, bool logEnabled) {
    network().init(appID, urlSchemeSuffix);
    network().setLogging(logEnabled);
    return !network().accessToken().empty();
}

void handleProfile(std::optional<SocialProfile> profile) {
    if (profile) session().connected = true;
    // A profile without an `id` still marks the session as connected, but the callback gets
    // nothing.
    if (profile && profile->id.empty()) profile.reset();
    // The callback is taken out before it is called, so it runs once at most, and a login that it
    // starts can store a new one without losing it.
    if (const auto callback = std::exchange(session().loginCallback, nullptr)) callback(profile);
}

void handleSession(SocialNetwork::SessionOutcome outcome) {
    // A session that did not open ends the login with no profile and leaves `connected` as it was.
    if (outcome != SocialNetwork::SessionOutcome::Opened) return handleProfile(std::nullopt);
    network().requestGraph(
        "/me", {{"fields", PROFILE_FIELDS}}, "GET",
        session().whileAlive([](const Value& answer) { handleProfile(fromValue<SocialProfile>(answer)); }));
}

void handleFriends(const Value& answer) {
    if (const auto callback = std::exchange(session().friendsCallback, nullptr)) {
        callback(FacebookConnect::readFriends(answer));
    }
}

void openDialog(std::string_view name, const Value::Members& parameters, SocialNetwork::Answer callback) {
    if (!FacebookConnect::supported()) return;
    // The wrapper allows for a missing callback, since calling an empty `std::function` throws.
    network().openDialog(name, parameters, [callback = std::move(callback)](const Value& answer) {
        if (callback) callback(answer);
    });
}

}  // namespace

bool FacebookConnect::supported() {
    return findService<SocialNetwork>() && !CoreApplication::isEmulator;
}

void FacebookConnect::login(const std::string& appID, LoginCallback callback, const Permissions& permissions,
                            const std::string& urlSchemeSuffix, bool logEnabled) {
    // Stored before the branches, because all of them end in `handleProfile`, which takes the
    // callback from the session.
    session().loginCallback = std::move(callback);
    trace(fmt::format("[FacebookConnect] login {} supported: {}", appID, supported()));
    if (!supported()) {
        handleProfile(TEST_PROFILE);
    } else if (initNetwork(appID, urlSchemeSuffix, logEnabled)) {
        // The network still has an access token, so the login goes straight on to the profile
        // request.
        handleSession(SocialNetwork::SessionOutcome::Opened);
    } else {
        network().openSession(permissions, session().whileAlive(&handleSession));
    }
}

void FacebookConnect::relogin(const std::string& appID, std::function<void(bool)> callback,
                              const Permissions& permissions, const std::string& urlSchemeSuffix,
                              bool logEnabled) {
    if (!supported()) {
        if (callback) callback(false);
        return;
    }
    // The callback is kept in the handler and not in `loginCallback`, so a login that is still
    // pending keeps its own.
    const auto handleAuthorization = session().whileAlive([callback = std::move(callback)](bool success) {
        session().connected = true;
        if (success && callback) callback(true);
    });
    if (initNetwork(appID, urlSchemeSuffix, logEnabled)) {
        handleAuthorization(true);
    } else {
        network().reauthorize(permissions, handleAuthorization);
    }
}

void FacebookConnect::getFriends(FriendsCallback callback) {
    session().friendsCallback = std::move(callback);
    // A null answer has no "data" list, so `readFriends` turns it into nothing and the callback is
    // still called, before `getFriends` returns.
    if (!supported() || !session().connected) return handleFriends(nullptr);
    network().requestGraph("/me/friends", {}, "GET", session().whileAlive(&handleFriends));
}

std::optional<FriendList> FacebookConnect::readFriends(const Value& answer) {
    // An empty list is not the same as none: "data" with no entries gives an empty `FriendList`, a
    // missing "data" gives nothing.
    if (!answer["data"].isArray()) return std::nullopt;
    FriendList friends;
    for (const Value& entry : answer["data"].items()) {
        // An entry whose `id` cannot be read stays in the list with an empty `id`.
        friends.push_back(std::make_shared<VO_Friend>(
            VO_Friend{.name = entry["name"].text(), .id = fromValue<std::string>(entry["id"]).value_or("")}));
    }
    return friends;
}

void FacebookConnect::sendRequest(const std::string& fb_id, const std::string& msg,
                                  SocialNetwork::Answer callback) {
    openDialog("apprequests", {{"message", msg}, {"to", fb_id}, {"frictionless", "1"}}, std::move(callback));
}

void FacebookConnect::share(const std::string& name, const std::string& caption,
                            const std::string& description, const std::string& link,
                            const std::string& picture, SocialNetwork::Answer callback) {
    Value::Members parameters{{"name", name}, {"caption", caption}, {"description", description}};
    // An empty link or picture is left out of the parameters, while the three texts are sent even
    // when empty.
    if (!link.empty()) parameters.emplace("link", link);
    if (!picture.empty()) parameters.emplace("picture", picture);
    openDialog("feed", parameters, std::move(callback));
}

}  // namespace kelvane
