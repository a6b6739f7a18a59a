#pragma once

#include "framework/app/changes.h"
#include "framework/app/mobile_application.h"
#include "framework/app/online_groups.h"
#include "framework/events/game_event_type.h"
#include "framework/net/remote_connection_service.h"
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
    /// What the error box says when a social login fails or its registration is refused.
    static constexpr const char* FACEBOOK_ERROR = "Can't connect now. Try again later.";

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
    /// Changes the offline ledger of the player on the device in one write, giving it an id with the first
    /// change that enters it.
    static void changeLedger(const std::function<void(OfflineLedger&)>& change);
    /// The changes of that ledger that no upload has carried.
    static OfflineLedger ledgerChanges();

protected:
    void init() override;
    void applicationReady() override;
    void applicationAppear() override;
    void connectionStatusChanged() override;
    void startScene() override;
    void handleActivate() override;
    void handleDeactivate() override;

    virtual void gotoLoginScene();
    /// Runs at every login. The game's override then sends the upload of the player's ledger that is under
    /// way, and passes the reply to `initGameComplete`.
    virtual void initGame(PlayerPtr loggedIn, Callback callback = {});
    /// Does nothing for null.
    virtual void initGameComplete(const GameInitPtr& data);
    virtual void handleRegisterFacebook(const PlayerPtr& answer);
    /// Takes and stores the account, and refreshes the scene. Null is a failure, and is shown as one.
    virtual void handleUpdateAccount(AccountPtr updated);

    /// What the next upload of the ledger of player `idx` carries: the upload under way, or else the changes
    /// that no upload has carried, under the id that they were stored with, stored so before the call leaves.
    /// When there are none, an upload of nothing but a new id, which names the login itself.
    static OfflineLedger takeUpload(double idx);
    /// Once the server has answered `sent`, or refused a login that carried no change, it leaves the ledger;
    /// otherwise it goes again as it is.
    static void settleUpload(const OfflineLedger& sent, CallOutcome outcome);
    /// The ledger as the last game initialisation carried it.
    const OfflineLedger& sentLedger() const { return mSentLedger; }

    /// A new id of a change, unlike every other.
    static std::string newChangeId();
    /// Stores `change` under a new id, before its call leaves, and gives the id.
    static std::string noteChange(WaitingChange change);
    /// Answered or refused, the change with that id goes; otherwise it waits to be sent again.
    static Settlement settleChange(Change kind, const std::string& id, CallOutcome outcome);
    /// Sends a waiting change, or sends it again, under its id. `shown` tells whether the device shows it.
    virtual void sendChange(const WaitingChange& change, bool shown);
    /// What the server answered, with the player's changes that wait for an answer shown as made.
    static AccountPtr withWaiting(const AccountPtr& answer);
    static std::optional<ItemCounts> withWaiting(const std::optional<ItemCounts>& answer);
    /// Sends each change of player `idx` that waits for an answer again, under its id.
    void sendWaitingChanges(double idx);
    /// Takes the account as the server has it while online, with the player's waiting changes shown as made.
    void getAccount();
    /// The login on the way was started by the game itself, after the server was lost.
    bool logsInByItself() const { return mDropped; }
    /// Logs in again at once, unseen, so that the device shows the Rings, counts and packages that the server
    /// holds, when a refusal shows that the device's differ.
    void takeServersFigures();

    /// Hears `type` at the scene container, and logs it under `tag`.
    template <class Payload, class Handler>
    void handleSceneEvent(std::string_view tag, const EventType<Payload>& type, Handler handler) {
        listen(*sceneContainer, type, [tag, name = type.name] { logEvent(tag, name); });
        listen(*sceneContainer, type, std::move(handler));
    }

    /// What the game calls when its initialisation fails.
    Callback mInitGameCallback;

private:
    /// How long after a change without an answer the game logs in again; it doubles for each such change in
    /// a row, up to the longest.
    static constexpr Milliseconds FIRST_RELOGIN_DELAY = 2s;
    static constexpr Milliseconds LONGEST_RELOGIN_DELAY = 1min;

    static void logEvent(std::string_view tag, std::string_view type);
    static DeviceIdentity device();
    static Registration registrationOf(const SocialProfile& profile);

    /// Gives each login and account event its handler, for the rest of the run.
    void handleGameEvents();

    /// A change that the server did not answer waits in local storage, and every later one with it, until
    /// the next login brings them there or tells what the server has.
    void handleChangeOutcome(CallOutcome outcome);
    void scheduleRelogin();
    void settleCredit(const WaitingChange& change, CallOutcome outcome);
    /// Changes the balance on the device, whose change the ledger or a waiting change holds already.
    void creditOnDevice(double amount);
    void dropConnection();
    /// Gives a ledger of an older version its player and its id, and takes its online changes into it.
    static void takeOverOldLedger();

    void initPlayerServices();
    void restartPlayerServicesIfIdle();
    void handlePlayerServicesInit(bool started);
    void checkCurrentLoginPlayer();
    void handleAuthenticate(const PlayerPtr& authenticated);
    void handleRefusedAuthentication();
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
    /// The server has refused to authenticate the saved player on this device, who must log in again.
    bool mAuthenticationRefused = false;
    /// The game has lost the server since it was last online, and logs in again where the player is.
    bool mDropped = false;
    /// The next login after a change without an answer waits for it.
    Owner mRelogin;
    bool mReloginPending = false;
    /// A change has ended without an answer while the login under way was not yet answered.
    bool mChangeLostInLogin = false;
    Milliseconds mReloginDelay = FIRST_RELOGIN_DELAY;
    /// The run time of the last deactivation, until the next activation.
    std::optional<Milliseconds> mDeactivateTimeout;
    /// The ledger as it went to the server with the last game initialisation.
    OfflineLedger mSentLedger;
};

}  // namespace kelvane
