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

void storeLedger(StoredLedger ledger) {
    if (ledger.online && ledger.online->empty()) ledger.online.reset();
    const bool empty = !ledger.upload && !ledger.online && !ledger.holdsAChange();
    Online::setProperties(OFFLINE_GROUP, empty ? nullptr : std::make_shared<StoredLedger>(std::move(ledger)));
}

/// What `ledger` holds of the count of `item`, or of the balance without one.
double shareOf(const OfflineLedger& ledger, const std::optional<std::string>& item) {
    if (!item) return ledger.credits.value_or(0);
    const ItemCounts counts = ledger.items.value_or(ItemCounts{});
    const auto count = counts.find(*item);
    return count == counts.end() ? 0 : count->second;
}

/// Adds `delta` to what `ledger` holds of `item`, or of the balance without one.
void addTo(OfflineLedger& ledger, const std::optional<std::string>& item, double delta) {
    if (!item) {
        ledger.credits = ledger.credits.value_or(0) + delta;
        return;
    }
    if (!ledger.items) ledger.items.emplace();
    (*ledger.items)[*item] += static_cast<int>(delta);
}

/// The server's value of what `change` changes in the answer of a login; none when the answer lacks it.
std::optional<double> serverValue(const GameInitReply& reply, const OnlineChange& change) {
    if (!change.item) return reply.account ? std::optional(reply.account->credit) : std::nullopt;
    if (!reply.account_items) return std::nullopt;
    const auto count = reply.account_items->find(*change.item);
    return count == reply.account_items->end() ? 0 : count->second;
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
    taken.online = currentLedger().online;
    storeLedger(taken);
    return upload;
}

void OnlineGameApplication::settleUpload(const OfflineLedger& sent, CallOutcome outcome) {
    if (settlementOf(Change::Ledger, outcome) != Settlement::Done) return;
    StoredLedger stored = currentLedger();
    if (sent.id && stored.upload && stored.upload->id == sent.id) stored.upload.reset();
    storeLedger(stored);
}

void OnlineGameApplication::takeServerValues(const AccountPtr& answer,
                                             const std::optional<ItemCounts>& counts) {
    if (answer) mServerValues[std::nullopt] = answer->credit;
    for (const auto& [id, count] : counts.value_or(ItemCounts{})) mServerValues[id] = count;
}

double OnlineGameApplication::noteOnlineChange(const std::optional<std::string>& item, double delta) {
    StoredLedger stored = currentLedger();
    if (!stored.online) stored.online.emplace();
    std::vector<OnlineChange>& online = *stored.online;
    const double number = online.empty() ? 1 : online.back().number + 1;
    // Calls go one at a time and in order, so the server meets this one after the upload under way and the
    // changes still on the wire.
    double start = mServerValues[item] + shareOf(stored.upload.value_or(OfflineLedger{}), item);
    for (const OnlineChange& earlier : online) {
        if (earlier.item == item && mOnlineChangesOnWire.contains(earlier.number)) start += earlier.delta;
    }
    online.push_back({.item = item, .start = start, .delta = delta, .number = number});
    storeLedger(stored);
    mOnlineChangesOnWire.insert(number);
    return number;
}

Settlement OnlineGameApplication::settleOnlineChange(Change kind, double number, CallOutcome outcome) {
    const Settlement settlement = settlementOf(kind, outcome);
    mOnlineChangesOnWire.erase(number);
    if (settlement == Settlement::AskTheServer) return settlement;

    StoredLedger stored = currentLedger();
    std::vector<OnlineChange> online = stored.online.value_or(std::vector<OnlineChange>{});
    const auto change = std::ranges::find(online, number, &OnlineChange::number);
    if (change == online.end()) return settlement;
    if (outcome == CallOutcome::Answered) mServerValues[change->item] += change->delta;
    // Out of the online changes and into the ledger in one write, so that no kill counts it twice or never.
    if (settlement == Settlement::IntoLedger) addTo(stored, change->item, change->delta);
    online.erase(change);
    stored.online = std::move(online);
    storeLedger(stored);
    return settlement;
}

void OnlineGameApplication::decideOnlineChanges(const GameInitReply& reply) {
    takeServerValues(reply.account, reply.account_items);
    StoredLedger stored = currentLedger();
    if (!stored.online) return;
    std::vector<OnlineChange> undecided;
    std::vector<OnlineChange> kept;
    for (const OnlineChange& change : *stored.online) {
        (mOnlineChangesOnWire.contains(change.number) ? kept : undecided).push_back(change);
    }
    std::map<std::optional<std::string>, std::vector<OnlineChange>> byItem;
    for (const OnlineChange& change : undecided) byItem[change.item].push_back(change);
    for (const auto& [item, changes] : byItem) {
        const std::optional<double> server = serverValue(reply, changes.front());
        if (!server) {
            kept.insert(kept.end(), changes.begin(), changes.end());
            continue;
        }
        decide(stored, changes, *server);
    }
    stored.online = std::move(kept);
    storeLedger(stored);
}

void OnlineGameApplication::decide(OfflineLedger& ledger, const std::vector<OnlineChange>& changes,
                                   double server) {
    // The calls went out in order, so the server holds the first few. One lost on the way while a later one
    // arrived comes to the same when their deltas are alike, and otherwise reads as a change made elsewhere.
    double value = changes.front().start;
    std::size_t applied = 0;
    while (value != server && applied < changes.size()) value += changes[applied++].delta;
    if (value != server) {
        trace(
            fmt::format("[OnlineGameApplication] Another device has changed {} meanwhile: the server's {} "
                        "stands",
                        changes.front().item.value_or("the balance"), server));
        return;
    }
    for (auto rest = changes.begin() + static_cast<std::ptrdiff_t>(applied); rest != changes.end(); ++rest) {
        addTo(ledger, rest->item, rest->delta);
    }
}

void OnlineGameApplication::getAccount() {
    if (!account || !isOnline()) return;
    AccountService::getAccount(GAME_ID, account->idx,
                               whileAlive([this](const AccountPtr& answer) { handleUpdateAccount(answer); }));
}

void OnlineGameApplication::updateCredits(double amount) {
    if (!isOnline()) {
        // The ledger's entry goes first: a kill before the balance is stored costs nothing that the next
        // login does not bring back.
        changeProperties(OFFLINE_GROUP, [&](OfflineLedger& ledger) {
            ledger.credits = ledger.credits.value_or(0) + amount;
        });
        return creditOnDevice(amount);
    }
    const double number = noteOnlineChange(std::nullopt, amount);
    AccountService::updateCredits(
        GAME_ID, account->idx, amount, whileAlive([this](const AccountPtr& answer) {
            if (!answer) return;
            takeServerValues(answer, std::nullopt);
            handleUpdateAccount(answer);
        }),
        whileAlive([this, number, amount](CallOutcome outcome) { settleCredit(number, amount, outcome); }));
}

void OnlineGameApplication::settleCredit(double number, double amount, CallOutcome outcome) {
    const Settlement settlement = settleOnlineChange(Change::Credit, number, outcome);
    if (outcome == CallOutcome::Refused) return handleUpdateAccount(nullptr);
    if (settlement == Settlement::IntoLedger) creditOnDevice(amount);
}

void OnlineGameApplication::creditOnDevice(double amount) {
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
