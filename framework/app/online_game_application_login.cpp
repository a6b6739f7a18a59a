/*
 * Takes the player from a saved record, an email form or a social profile to a game initialisation
 * on the server. Starting the player services leads to `checkCurrentLoginPlayer`, which
 * authenticates the saved player or settles for a scene without a login. The answers to the forms
 * meet in `handleCreatePlayerComplete`, which stores the player that the next such check finds.
 * Both ways call `initGame` only while there is internet. The steps share `connectionStatus`,
 * `startSceneName`, `mSentToLogin` and `mAuthenticationRefused`, which have to be set before the
 * services start again, since the check or its answer reads them.
 */
#include <fmt/core.h>

#include <algorithm>

#include "framework/app/online_game_application.h"
#include "framework/connect/facebook_connect.h"
#include "framework/services/player_service.h"
#include "platform/data/digest.h"
#include "platform/data/utf8.h"
#include "platform/runtime/trace.h"

namespace kelvane {

namespace {

/// Null unless the stored player is one that the server has numbered.
PlayerPtr savedPlayer() {
    const PlayerPtr stored = CoreApplication::getProperties(PLAYER_GROUP);
    return stored && stored->idx != 0 ? stored : nullptr;
}

// Empty both when the key is not stored and when its value does not convert to `T`, so callers
// cannot tell the two apart.
template <class T>
std::optional<T> storedDefault(const std::string& key) {
    const Value* stored = CoreApplication::getProperty(key);
    return stored ? fromValue<T>(*stored) : std::nullopt;
}

// "Anna Lee" becomes "anna_lee". Each space gives its own underscore, so two in a row give two.
std::string loginNameOf(std::string typedName) {
    std::ranges::replace(typedName, ' ', '_');
    return toLowerCase(typedName);
}

}  // namespace

// Built anew for each request, so a device token stored since the last one goes along; without one
// the field stays empty.
DeviceIdentity OnlineGameApplication::device() {
    return {static_cast<double>(deviceIndex), deviceID, storedDefault<std::string>(DEVICE_TOKEN_KEY)};
}

void OnlineGameApplication::connectionStatusChanged() {
    MobileApplication::connectionStatusChanged();
    // Comes before the restart below, which goes by the status that the drop leaves.
    if (!internetAvailable()) dropConnection();
    restartPlayerServicesIfIdle();
}

void OnlineGameApplication::gotoLoginScene() {
    // Makes the next `handleAuthenticate` show the start scene even when the attempt changed
    // nothing else. This version switches no scene itself.
    mSentToLogin = true;
    restartPlayerServicesIfIdle();
}

void OnlineGameApplication::startScene() {
    // NONE means that no login has been tried, so the check decides on the scene first; with any
    // other status the base class starts it directly.
    if (connectionStatus == ConnectionStatus::NONE) {
        checkCurrentLoginPlayer();
    } else {
        MobileApplication::startScene();
    }
}

void OnlineGameApplication::showStartSceneIfReady() {
    if (assetsReady) MobileApplication::startScene();
}

void OnlineGameApplication::restartPlayerServicesIfIdle() {
    if (isDisconnected()) initPlayerServices();
}

void OnlineGameApplication::initPlayerServices() {
    PlayerService::init(SERVER_GATEWAY_URL, SERVER_VERSION,
                        whileAlive([this](bool started) { handlePlayerServicesInit(started); }));
}

void OnlineGameApplication::handlePlayerServicesInit(bool started) {
    // The check below runs after a failed start too, so a saved player is still taken up.
    if (!started) connectionStatus = ConnectionStatus::ERROR;
    checkCurrentLoginPlayer();
}

void OnlineGameApplication::checkCurrentLoginPlayer() {
    const PlayerPtr saved = savedPlayer();
    trace(fmt::format("[OnlineGameApplication] checkCurrentLoginPlayer player: {} internet: {} status: {}",
                      saved ? numberToText(saved->idx) : "none", internetAvailable(),
                      static_cast<int>(connectionStatus)));
    // No login is tried here; the scene shown is whatever `startSceneName` already holds.
    if (debug || !saved) {
        if (!sceneStarted) showStartSceneIfReady();
        return;
    }

    player = saved;
    startSceneName = MAIN_SCENE;
    // A login under way shows the scene itself once its answer arrives, and a second one must not
    // start beside it.
    if (!isDisconnected()) return;
    // Only logging in again brings the player back online, and the ledger and the kept rounds go with it.
    if (mAuthenticationRefused) {
        startSceneName = LOGIN_SCENE;
        if (!sceneStarted) showStartSceneIfReady();
        return;
    }
    // Offline, the saved player stands in for the server's answer: `handleAuthenticate` then skips
    // `initGame`, but still shows the main scene if none has started.
    if (!internetAvailable()) return handleAuthenticate(saved);

    connectionStatus = ConnectionStatus::AUTHENTICATE;
    PlayerService::authenticate(GAME_ID, absentIfEmpty(saved->username), device(),
                                whileAlive([this](const PlayerPtr& answer, CallOutcome outcome) {
                                    // Only a refusal asks for a new login. A call that merely got
                                    // no answer passes null on, and the saved player keeps the
                                    // main scene.
                                    if (outcome == CallOutcome::Refused) return handleRefusedAuthentication();
                                    handleAuthenticate(answer);
                                }));
}

void OnlineGameApplication::handleRefusedAuthentication() {
    trace("[OnlineGameApplication] The server does not know this device as the player's");
    connectionStatus = ConnectionStatus::DISCONNECTED;
    // Has to be set before `gotoLoginScene`, which may start the services again: the check that
    // follows would otherwise authenticate the same player, be refused again, and go round in a
    // circle.
    mAuthenticationRefused = true;
    gotoLoginScene();
}

void OnlineGameApplication::handleAuthenticate(const PlayerPtr& authenticated) {
    const bool goesOnline = authenticated && internetAvailable();
    if (!authenticated) {
        // A failed attempt does not remove the saved player, who can go on playing offline.
        startSceneName = savedPlayer() ? MAIN_SCENE : LOGIN_SCENE;
    } else if (goesOnline) {
        if (!authenticated->fb_id.empty()) restoreFacebookSession();
        initGame(authenticated);
    }
    // Leaves a status that `initGame` has moved on. One still at AUTHENTICATE would count as a
    // login under way and keep `restartPlayerServicesIfIdle` from trying again.
    if (connectionStatus == ConnectionStatus::AUTHENTICATE) connectionStatus = ConnectionStatus::DISCONNECTED;
    // An attempt that changes nothing must not take the player out of a puzzle; offline, every return from
    // the background makes one. Nor must one that only brings back a server that was lost.
    if (std::exchange(mSentToLogin, false) || (goesOnline && !mDropped) || !sceneStarted) {
        showStartSceneIfReady();
    }
}

void OnlineGameApplication::loginEmail(const EmailLoginRequest& request) {
    PlayerService::loginEmail(GAME_ID, request.email, sha1Hex(request.password), device(),
                              loginAnswer(request.callback));
}

void OnlineGameApplication::createEmailPlayer(const CreateEmailPlayerRequest& request) {
    // The server wants both names, spelt so, although the player is never asked for them.
    PlayerService::registerEmail({.game_idx = GAME_ID,
                                  .username = loginNameOf(request.username),
                                  .email = request.email,
                                  .password = sha1Hex(request.password),
                                  .first_name = "firstname",
                                  .last_name = "las_name",
                                  .name = request.username,
                                  .device = device()},
                                 loginAnswer(request.callback));
}

void OnlineGameApplication::createPlayer(const CreatePlayerRequest& request) {
    // The profile was stored by `handleFacebookLogin`; the new registration differs from the first
    // only in the chosen user name.
    const auto profile = storedDefault<SocialProfile>(FACEBOOK_PROFILE_KEY);
    if (!profile) return;
    Registration registration = registrationOf(*profile);
    registration.username = request.username;
    PlayerService::createPlayer(
        registration, whileAlive([this](const PlayerPtr& answer) { handleCreatePlayerComplete(answer); }));
}

// Null leaves the player on the form and runs the form's own callback, if it has one, instead of
// going through `gotoLoginScene`.
std::function<void(PlayerPtr)> OnlineGameApplication::loginAnswer(Callback onFailure) {
    return whileAlive([this, onFailure = std::move(onFailure)](const PlayerPtr& answer) {
        if (answer) {
            handleCreatePlayerComplete(answer);
        } else if (onFailure) {
            onFailure();
        }
    });
}

void OnlineGameApplication::handleCreatePlayerComplete(const PlayerPtr& created) {
    if (!created) return gotoLoginScene();
    // Both flags go before the scene is shown: a completed login ends the detour and lifts the
    // refusal, so later checks may authenticate by themselves again.
    mSentToLogin = false;
    mAuthenticationRefused = false;
    // Stored before `initGame`, so that the player is found on the next start even if the
    // initialisation fails.
    setProperties(PLAYER_GROUP, created);
    FacebookConnect::getFriends(handleFacebookGetFriends);
    if (internetAvailable()) initGame(created);
    showStartSceneIfReady();
}

Registration OnlineGameApplication::registrationOf(const SocialProfile& profile) {
    return {.game_idx = GAME_ID,
            .username = profile.username,
            .fb_id = profile.id,
            .email = "",
            .first_name = profile.first_name,
            .last_name = profile.last_name,
            .name = profile.name,
            .device = device()};
}

void OnlineGameApplication::loginFacebook(const FacebookLoginRequest& request) {
    mFacebookLoginCallback = request.callback;
    FacebookConnect::login(FB_APP_ID, whileAlive([this](const std::optional<SocialProfile>& profile) {
                               handleFacebookLogin(profile);
                           }),
                           FB_PERMISSIONS);
}

void OnlineGameApplication::handleFacebookLogin(const std::optional<SocialProfile>& profile) {
    // The id stays out of the log, since it is all that the server asks for a login.
    trace("[OnlineGameApplication] handleFacebookLogin " + (profile ? profile->name.value_or("") : "null"));
    if (!profile) return handleFacebookError();
    // Kept before the server answers, because `createPlayer` needs it when the player picks
    // another user name.
    setProperty(FACEBOOK_PROFILE_KEY, toValue(*profile));
    PlayerService::registerFacebook(registrationOf(*profile), whileAlive([this](const PlayerPtr& answer) {
                                        handleRegisterFacebook(answer);
                                    }));
}

void OnlineGameApplication::handleRegisterFacebook(const PlayerPtr& answer) {
    if (answer) {
        handleCreatePlayerComplete(answer);
    } else {
        handleFacebookError();
    }
}

void OnlineGameApplication::handleFacebookError() {
    // Emptied before the call, so the callback runs at most once and may itself start a login that
    // sets a new one.
    if (const Callback callback = std::exchange(mFacebookLoginCallback, nullptr)) callback();
    showError(FACEBOOK_ERROR);
    initPlayerServices();
}

// Serves the friend list alone: the login to the game server goes on without waiting for it, and a
// failure is only traced.
void OnlineGameApplication::restoreFacebookSession() {
    if (isEmulator) return FacebookConnect::getFriends(handleFacebookGetFriends);
    const auto handleRelogin = [](bool restored) {
        if (restored) {
            FacebookConnect::getFriends(handleFacebookGetFriends);
        } else {
            trace("error fb login");
        }
    };
    FacebookConnect::relogin(FB_APP_ID, handleRelogin, FB_PERMISSIONS);
}

void OnlineGameApplication::handleFacebookGetFriends(const std::optional<FriendList>& friends) {
    // On a device, a failed request leaves the list stored earlier in place; the emulator takes
    // the test friends instead.
    if (friends) {
        setProperties(FRIENDS_GROUP, *friends);
    } else if (isEmulator) {
        setProperties(FRIENDS_GROUP, FacebookConnect::readFriends(FacebookConnect::TEST_FRIENDS).value());
    }
}

}  // namespace kelvane
