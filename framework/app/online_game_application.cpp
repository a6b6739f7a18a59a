#include "framework/app/online_game_application.h"

#include <fmt/core.h>

#include "framework/app/changes.h"
#include "framework/services/account_service.h"
#include "framework/services/player_service.h"
#include "platform/data/digest.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace kelvane {

double OnlineGameApplication::GAME_ID = 0;
std::string OnlineGameApplication::FB_APP_ID;
std::vector<std::string> OnlineGameApplication::FB_PERMISSIONS;
std::string OnlineGameApplication::SERVER_GATEWAY_URL;
std::string OnlineGameApplication::SERVER_VERSION;
double OnlineGameApplication::DEFAULT_CREDITS = 0;
ConnectionStatus OnlineGameApplication::connectionStatus = ConnectionStatus::NONE;
PlayerPtr OnlineGameApplication::player;
AccountPtr OnlineGameApplication::account;

namespace {

using Online = OnlineGameApplication;

/// After longer in the background, the server's session is taken to have ended.
constexpr Milliseconds SESSION_LIFETIME = 30min;

const ResetAfterRun RESET{
    Online::GAME_ID,        Online::FB_APP_ID,       Online::FB_PERMISSIONS,   Online::SERVER_GATEWAY_URL,
    Online::SERVER_VERSION, Online::DEFAULT_CREDITS, Online::connectionStatus, Online::player,
    Online::account};

/// As many bytes as a session id.
constexpr std::size_t LEDGER_ID_BYTES = 20;

StoredLedger currentLedger() {
    const auto ledger = Online::getProperties(OFFLINE_GROUP);
    return ledger ? *ledger : StoredLedger{};
}

void storeLedger(const StoredLedger& ledger) {
    const bool empty = !ledger.upload && !ledger.holdsAChange();
    Online::setProperties(OFFLINE_GROUP, empty ? nullptr : std::make_shared<StoredLedger>(ledger));
}

}  // namespace

bool OnlineGameApplication::isDisconnected() {
    using enum ConnectionStatus;
    return connectionStatus == NONE || connectionStatus == DISCONNECTED || connectionStatus == ERROR;
}

void OnlineGameApplication::init() {
    defaultData.set(PLAYER_GROUP, nullptr);
    defaultData.set(ACCOUNT_GROUP, nullptr);
    defaultData.set(OFFLINE_GROUP, StoredLedger{{.credits = 0}});
    Service::watchChanges(whileAlive([this](CallOutcome outcome) { handleChangeOutcome(outcome); }));
    MobileApplication::init();
}

void OnlineGameApplication::handleChangeOutcome(CallOutcome outcome) {
    if (outcome == CallOutcome::Answered || outcome == CallOutcome::Refused) {
        if (isOnline()) mReloginDelay = FIRST_RELOGIN_DELAY;
        return;
    }
    // A login's own upload counts too: it goes again at the next login.
    dropConnection();
    mRelogin.renew();
    scheduleRelogin();
}

void OnlineGameApplication::scheduleRelogin() {
    // The probe's report leads to a login, which tells what the server has made of the change; until one
    // succeeds, each attempt waits longer than the one before.
    setTimeout(mRelogin, mReloginDelay, [this] {
        if (isOnline()) return;
        probeReachability();
        scheduleRelogin();
    });
    mReloginDelay = std::min(mReloginDelay * 2, LONGEST_RELOGIN_DELAY);
}

void OnlineGameApplication::dropConnection() {
    if (!isOnline()) return;
    trace("[OnlineGameApplication] The server is out of reach");
    connectionStatus = ConnectionStatus::DISCONNECTED;
    mDropped = true;
}

void OnlineGameApplication::applicationReady() {
    MobileApplication::applicationReady();
    account = getProperties(ACCOUNT_GROUP);
    if (account) return;
    account = std::make_shared<VO_Account>(VO_Account{.credit = DEFAULT_CREDITS});
    setProperties(ACCOUNT_GROUP, account);
}

void OnlineGameApplication::applicationAppear() {
    handleGameEvents();
    MobileApplication::applicationAppear();
}

void OnlineGameApplication::handleGameEvents() {
    const auto on = [this](const auto& type, auto handler) {
        handleSceneEvent("handleGameEvents", type, handler);
    };
    on(GameEventType::INIT, [this] { initPlayerServices(); });
    on(GameEventType::AUTHENTICATE, [this] {
        using enum ConnectionStatus;
        if (connectionStatus != ERROR && connectionStatus != AUTHENTICATE) checkCurrentLoginPlayer();
    });
    on(GameEventType::LOGIN, [] {});
    on(GameEventType::CHECK_USERNAME, [](const CheckUsernameRequest& request) {
        PlayerService::checkUsername(request.username, request.callback);
    });
    on(GameEventType::CHECK_EMAIL,
       [](const CheckEmailRequest& request) { PlayerService::checkEmail(request.email, request.callback); });
    on(GameEventType::LOGIN_EMAIL, [this](const EmailLoginRequest& request) { loginEmail(request); });
    on(GameEventType::LOGIN_FACEBOOK,
       [this](const FacebookLoginRequest& request) { loginFacebook(request); });
    on(GameEventType::CREATE_EMAIL_PLAYER,
       [this](const CreateEmailPlayerRequest& request) { createEmailPlayer(request); });
    on(GameEventType::CREATE_PLAYER, [this](const CreatePlayerRequest& request) { createPlayer(request); });
    on(GameEventType::UPDATE_ACCOUNT, [this] { getAccount(); });
}

void OnlineGameApplication::logEvent(std::string_view tag, std::string_view type) {
    trace(fmt::format("{} {}", tag, type));
}

void OnlineGameApplication::handleDeactivate() {
    mDeactivateTimeout = runTime();
    MobileApplication::handleDeactivate();
}

void OnlineGameApplication::handleActivate() {
    if (mDeactivateTimeout && runTime() - *mDeactivateTimeout > SESSION_LIFETIME) {
        connectionStatus = ConnectionStatus::NONE;
    }
    mDeactivateTimeout.reset();
    MobileApplication::handleActivate();
}

void OnlineGameApplication::showError(const std::string& msg) {
    trace("[OnlineGameApplication] Error: " + msg);
    connectionStatus = ConnectionStatus::ERROR;
    gotoLoginScene();
}

void OnlineGameApplication::initGame(PlayerPtr loggedIn, Callback callback) {
    connectionStatus = ConnectionStatus::INITING;
    mInitGameCallback = std::move(callback);
    mSentLedger = takeUpload();
    player = std::move(loggedIn);
    setProperties(PLAYER_GROUP, player);
}

void OnlineGameApplication::initGameComplete(const GameInitPtr& data) {
    if (!data) return;
    connectionStatus = ConnectionStatus::ONLINE;
    mDropped = false;

    if (data->player) {
        player = data->player;
        setProperties(PLAYER_GROUP, player);
    }
    if (data->account) {
        account = data->account;
        setProperties(ACCOUNT_GROUP, account);
    }
    updateCurrentScene();
}

OfflineLedger OnlineGameApplication::ledgerChanges() {
    StoredLedger stored = currentLedger();
    stored.upload.reset();
    stored.id.reset();
    return stored;
}

OfflineLedger OnlineGameApplication::takeUpload() {
    if (const StoredLedger stored = currentLedger(); stored.upload) return *stored.upload;
    OfflineLedger upload = ledgerChanges();
    if (!upload.holdsAChange()) return upload;

    upload.id = toHex(secureRandomBytes(LEDGER_ID_BYTES));
    StoredLedger taken;
    taken.upload = upload;
    storeLedger(taken);
    return upload;
}

void OnlineGameApplication::settleUpload(const OfflineLedger& sent, CallOutcome outcome) {
    if (settlementOf(Change::Ledger, outcome) != Settlement::Done) return;
    StoredLedger stored = currentLedger();
    if (sent.id && stored.upload && stored.upload->id == sent.id) stored.upload.reset();
    storeLedger(stored);
}

void OnlineGameApplication::getAccount() {
    if (!account || !isOnline()) return;
    AccountService::getAccount(GAME_ID, account->idx,
                               whileAlive([this](const AccountPtr& answer) { handleUpdateAccount(answer); }));
}

void OnlineGameApplication::updateCredits(double amount) {
    if (!isOnline()) return updateCreditsOffline(amount);
    AccountService::updateCredits(
        GAME_ID, account->idx, amount, whileAlive([this](const AccountPtr& answer) {
            if (answer) handleUpdateAccount(answer);
        }),
        whileAlive([this, amount](CallOutcome outcome) { settleCredit(amount, outcome); }));
}

void OnlineGameApplication::settleCredit(double amount, CallOutcome outcome) {
    if (outcome == CallOutcome::Refused) return handleUpdateAccount(nullptr);
    if (settlementOf(Change::Credit, outcome) == Settlement::IntoLedger) updateCreditsOffline(amount);
}

void OnlineGameApplication::updateCreditsOffline(double amount) {
    // The ledger's entry goes first: a kill before the balance is stored costs nothing that the next login
    // does not bring back.
    changeProperties(OFFLINE_GROUP,
                     [&](OfflineLedger& ledger) { ledger.credits = ledger.credits.value_or(0) + amount; });
    account->credit += amount;
    handleUpdateAccount(account);
}

void OnlineGameApplication::handleUpdateAccount(AccountPtr updated) {
    if (!updated) return showError("Error Connect!");
    account = std::move(updated);
    setProperties(ACCOUNT_GROUP, account, true);
}

void OnlineGameApplication::updateAccount(const std::string& type, double value) {
    if (!account) return;
    VO_Account::fields(*account, [&]<class Field>(std::string_view name, Field& field) {
        if (name != type) return;
        field = fromValue<Field>(value).value_or(field);
        setProperties(ACCOUNT_GROUP, account);
        if (isOnline()) AccountService::update(GAME_ID, account->idx, {{type, field}});
    });
}

void OnlineGameApplication::saveFacebookContactIndex(const std::vector<MatchPtr>& matches) {
    FacebookIndex index;
    for (const MatchPtr& match : matches) {
        if (match->player && !match->player->fb_id.empty()) index[match->player->fb_id] = match;
    }
    setProperties(FACEBOOK_INDEX_GROUP, std::move(index));
}

}  // namespace kelvane
