#pragma once

#include "framework/app/mobile_application.h"
#include "framework/app/online_groups.h"
#include "framework/events/game_event_type.h"
#include "framework/vo/connection_status.h"
#include "platform/runtime/clock.h"

namespace kelvane {

struct DeviceIdentity;
struct Registration;
struct SocialProfile;

/// The level that logs the player in to the game server, chooses the first scene by whether there is a
/// saved player, and keeps the account: on the server while online, and in the offline ledger otherwise.
class OnlineGameApplication : public MobileApplication {
public:
    static constexpr std::string_view MAIN_SCENE = "main";
    static constexpr std::string_view LOGIN_SCENE = "login";

    /// The game's number on the server.
    static double GAME_ID;
    static std::string FB_APP_ID;
    static std::vector<std::string> FB_PERMISSIONS;
    static std::string SERVER_GATEWAY_URL;
    static std::string SERVER_VERSION;
    /// The Rings of a new local account.
    static double DEFAULT_CREDITS;

    static ConnectionStatus connectionStatus;
    /// Null until somebody has logged in on this device.
    static PlayerPtr player;
    /// There is one from `applicationReady` on, also offline.
    static AccountPtr account;

    /// Only then do changes of the account go to the server.
    static bool isOnline() { return connectionStatus == ConnectionStatus::ONLINE; }
    /// Whether no login is under way or complete.
    static bool isDisconnected();

    /// Sets and stores the account's field named `type`, and tells the server while online.
    static void updateAccount(const std::string& type, double value);
    /// Stores those of `matches` whose opponent is on the social network, by the opponent's id there.
    static void saveFacebookContactIndex(const std::vector<MatchPtr>& matches);

    /// Gives the connection up and goes to the login.
    virtual void showError(const std::string& msg);
    /// Changes the balance by a signed amount of Rings.
    void updateCredits(double amount);

protected:
    void init() override;
    void applicationReady() override;
    void applicationAppear() override;
    void connectionStatusChanged() override;
    void startScene() override;
    void handleActivate() override;
    void handleDeactivate() override;

    virtual void gotoLoginScene();
    /// Runs at every login. The game's override then sends the offline ledger, as it is at that moment, and
    /// passes the reply to `initGameComplete`.
    virtual void initGame(PlayerPtr loggedIn, Callback callback = {});
    /// Does nothing for null.
    virtual void initGameComplete(const GameInitPtr& data);
    virtual void handleRegisterFacebook(const PlayerPtr& answer);
    /// Takes and stores the account, and refreshes the scene. Null is a failure, and is shown as one.
    virtual void handleUpdateAccount(AccountPtr updated);

    /// Takes what the server has booked out of the offline ledger, and leaves what was written since.
    static void clearFromLedger(const OfflineLedger& booked);
    /// After a call that carried `sent` and failed. Without an answer the server may have booked it all the
    /// same, so its gains leave the ledger and are never paid twice; what it takes from the player goes
    /// again.
    static void settleUnansweredLedger(const OfflineLedger& sent);
    /// The ledger as the last game initialisation carried it.
    const OfflineLedger& sentLedger() const { return mSentLedger; }

    /// Hears `type` at the scene container, and logs it under `tag`.
    template <class Payload, class Handler>
    void handleSceneEvent(std::string_view tag, const EventType<Payload>& type, Handler handler) {
        listen(*sceneContainer, type, [tag, name = type.name] { logEvent(tag, name); });
        listen(*sceneContainer, type, std::move(handler));
    }

    /// What the game calls when its initialisation fails.
    Callback mInitGameCallback;

private:
    static void logEvent(std::string_view tag, std::string_view type);
    static DeviceIdentity device();
    static Registration registrationOf(const SocialProfile& profile);

    /// Gives each login and account event its handler, for the rest of the run.
    void handleGameEvents();
    void getAccount();

    /// A change that the server did not answer waits in local storage, and every later one with it, until
    /// the next login brings them there.
    void handleLostChange();
    void dropConnection();

    void initPlayerServices();
    void restartPlayerServicesIfIdle();
    void handlePlayerServicesInit(bool started);
    void checkCurrentLoginPlayer();
    void handleAuthenticate(const PlayerPtr& authenticated);
    void showStartSceneIfReady();

    void loginEmail(const EmailLoginRequest& request);
    void createEmailPlayer(const CreateEmailPlayerRequest& request);
    void createPlayer(const CreatePlayerRequest& request);
    std::function<void(PlayerPtr)> loginAnswer(Callback onFailure);
    void handleCreatePlayerComplete(const PlayerPtr& created);

    void loginFacebook(const FacebookLoginRequest& request);
    void handleFacebookLogin(const std::optional<SocialProfile>& profile);
    void handleFacebookError();
    static void restoreFacebookSession();
    static void handleFacebookGetFriends(const std::optional<FriendList>& friends);

    Callback mFacebookLoginCallback;
    /// An error has led to the login scene, from which the next authentication leads back.
    bool mSentToLogin = false;
    /// The game has lost the server since it was last online, and logs in again where the player is.
    bool mDropped = false;
    /// The monitor probes because a change got no answer.
    bool mProbing = false;
    /// The run time of the last deactivation, until the next activation.
    std::optional<Milliseconds> mDeactivateTimeout;
    /// The ledger as it went to the server with the last game initialisation.
    OfflineLedger mSentLedger;
};

}  // namespace kelvane
