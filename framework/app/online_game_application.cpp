#include "framework/app/online_game_application.h"

#include <fmt/core.h>

#include "framework/services/account_service.h"
#include "framework/services/player_service.h"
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

OfflineLedger currentLedger() {
    const auto ledger = Online::getProperties(OFFLINE_GROUP);
    return ledger ? *ledger : OfflineLedger{};
}

}  // namespace

bool OnlineGameApplication::isDisconnected() {
    using enum ConnectionStatus;
    return connectionStatus == NONE || connectionStatus == DISCONNECTED || connectionStatus == ERROR;
}

void OnlineGameApplication::init() {
    defaultData.set(PLAYER_GROUP, nullptr);
    defaultData.set(ACCOUNT_GROUP, nullptr);
    defaultData.set(OFFLINE_GROUP, OfflineLedger{.credits = 0});
    Service::watchLostChanges(whileAlive([this] { handleLostChange(); }));
    MobileApplication::init();
}

void OnlineGameApplication::handleLostChange() {
    if (!isOnline()) return;
    dropConnection();
    // Its report once the server is back leads to the next login.
    mProbing = true;
    probeReachability();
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
    mSentLedger = currentLedger();
    player = std::move(loggedIn);
    setProperties(PLAYER_GROUP, player);
}

void OnlineGameApplication::initGameComplete(const GameInitPtr& data) {
    if (!data) return;
    connectionStatus = ConnectionStatus::ONLINE;
    mDropped = false;
    clearFromLedger(std::exchange(mSentLedger, {}));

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

void OnlineGameApplication::clearFromLedger(const OfflineLedger& booked) {
    const OfflineLedger rest = currentLedger().since(booked);
    setProperties(OFFLINE_GROUP, rest == OfflineLedger{} ? nullptr : std::make_shared<OfflineLedger>(rest));
}

void OnlineGameApplication::settleUnansweredLedger(const OfflineLedger& sent) {
    if (!Service::answered()) clearFromLedger(sent.gains());
}

void OnlineGameApplication::getAccount() {
    if (!account || !isOnline()) return;
    AccountService::getAccount(GAME_ID, account->idx,
                               whileAlive([this](const AccountPtr& answer) { handleUpdateAccount(answer); }));
}

void OnlineGameApplication::updateCredits(double amount) {
    if (isOnline()) {
        AccountService::updateCredits(
            GAME_ID, account->idx, amount,
            whileAlive([this](const AccountPtr& answer) { handleUpdateAccount(answer); }));
        return;
    }
    account->credit += amount;
    changeProperties(OFFLINE_GROUP,
                     [&](OfflineLedger& ledger) { ledger.credits = ledger.credits.value_or(0) + amount; });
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
