/*
 * Keeps the login state and the account, and makes sure that changes to credits and items survive
 * lost calls without being booked twice. Changes made offline add up in a ledger for each player,
 * which a login takes along as its upload; changes made online wait in a list, each under its own
 * id, until their call is settled. Both live in the stored OFFLINE_GROUP record, which is read as
 * a copy, changed and written back whole through storeLedger. A lost call ends the online state
 * and starts a timer that probes the connection at growing intervals until a login succeeds.
 * initGame and initGameComplete enclose that login.
 */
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
constexpr std::size_t CHANGE_ID_BYTES = 20;

// Returns a copy, so a change to it counts only once storeLedger has written it. A record stored
// as null reads as an empty ledger.
StoredLedger currentLedger() {
    const auto ledger = Online::getProperties(OFFLINE_GROUP);
    return ledger ? *ledger : StoredLedger{};
}

// Trims the record before writing it: ledgers that hold nothing are dropped, emptied lists become
// absent, and a record with nothing left is stored as null.
void storeLedger(StoredLedger ledger) {
    if (ledger.others)
        std::erase_if(*ledger.others, [](const PlayerLedger& other) { return !other.holdsAnything(); });
    if (ledger.others && ledger.others->empty()) ledger.others.reset();
    if (ledger.waiting && ledger.waiting->empty()) ledger.waiting.reset();
    const bool empty = !ledger.holdsAnything() && !ledger.others && !ledger.waiting;
    Online::setProperties(OFFLINE_GROUP, empty ? nullptr : std::make_shared<StoredLedger>(std::move(ledger)));
}

/// The player whose changes the device makes now; none before anybody has logged in.
std::optional<double> playerOnDevice() {
    // A player number of 0 counts as nobody.
    return Online::player && Online::player->idx != 0 ? std::optional(Online::player->idx) : std::nullopt;
}

/// Puts the ledger of `idx` on top of `stored`, and sets the one there aside unless it holds nothing. A
/// ledger without a player is taken as theirs.
void bringUp(StoredLedger& stored, std::optional<double> idx) {
    if (!idx || stored.player == idx) return;
    // A reference to the base part of `stored`: assigning to it swaps one player's ledger and
    // leaves `others` and `waiting` in place.
    PlayerLedger& top = stored;
    if (!top.player) {
        top.player = idx;
        return;
    }
    if (!stored.others) stored.others.emplace();
    std::vector<PlayerLedger>& others = *stored.others;
    // With player 7 on top and 9 set aside, bringing up 9 first adds 7 to the list, then copies 9
    // to the top and erases 9 from the list. The search has to follow push_back, which may move
    // the elements and so invalidate an iterator.
    if (top.holdsAnything()) others.push_back(top);
    const auto own = std::ranges::find(others, idx, &PlayerLedger::player);
    top = own == others.end() ? PlayerLedger{.player = idx} : *own;
    if (own != others.end()) others.erase(own);
}

/// Adds to `counts` or `rings` what `change` changes, as if the server had carried it out.
void showAsMade(const WaitingChange& change, ItemCounts* counts, double* rings) {
    // A Credit of 50 adds 50 rings. Another kind with cost 30 and amount 2 takes 30 rings and adds
    // 2 of its item, or takes 2 away if it is a UsedItem. A caller passes null for the figure it
    // does not want changed.
    if (rings) *rings += change.kind == Change::Credit ? change.amount : -change.cost;
    if (!counts || !change.item) return;
    (*counts)[*change.item] +=
        static_cast<int>(change.kind == Change::UsedItem ? -change.amount : change.amount);
}

std::vector<WaitingChange> waitingOf(std::optional<double> idx) {
    std::vector<WaitingChange> waiting = currentLedger().waiting.value_or(std::vector<WaitingChange>{});
    std::erase_if(waiting, [idx](const WaitingChange& change) { return change.player != idx; });
    return waiting;
}

}  // namespace

bool OnlineGameApplication::isDisconnected() {
    using enum ConnectionStatus;
    // A login under way, in the state INITING, does not count as disconnected.
    return connectionStatus == NONE || connectionStatus == DISCONNECTED || connectionStatus == ERROR;
}

void OnlineGameApplication::init() {
    defaultData.set(PLAYER_GROUP, nullptr);
    defaultData.set(ACCOUNT_GROUP, nullptr);
    StoredLedger empty;
    empty.credits = 0;
    defaultData.set(OFFLINE_GROUP, std::move(empty));
    // This watch only looks after the connection; the change itself is settled by the callback of
    // its own call.
    Service::watchChanges(whileAlive([this](CallOutcome outcome) { handleChangeOutcome(outcome); }));
    MobileApplication::init();
}

void OnlineGameApplication::handleChangeOutcome(CallOutcome outcome) {
    if (outcome == CallOutcome::Answered || outcome == CallOutcome::Refused) {
        // Either outcome shows that the server can be reached, so the next loss starts again from
        // the shortest wait. During a login the pace is left alone.
        if (isOnline()) mReloginDelay = FIRST_RELOGIN_DELAY;
        return;
    }
    // A login's own upload counts too, but only the attempts that are under way set the pace.
    dropConnection();
    // dropConnection does nothing during a login, so the loss is noted here and initGameComplete
    // acts on it.
    if (connectionStatus == ConnectionStatus::INITING) mChangeLostInLogin = true;
    // However many calls are lost together, one timer runs.
    if (!std::exchange(mReloginPending, true)) scheduleRelogin();
}

void OnlineGameApplication::scheduleRelogin() {
    // The probe's report leads to a login, which sends the change again; until one succeeds, each attempt
    // waits twice as long as the one before.
    setTimeout(mRelogin, mReloginDelay, [this] {
        // A login has got through, so the chain ends, and clearing the flag lets the next loss
        // begin a new one.
        if (isOnline()) {
            mReloginPending = false;
            return;
        }
        // Starting from a delay d, the waits run d, 2d, 4d and so on up to LONGEST_RELOGIN_DELAY,
        // as the next scheduleRelogin reads the doubled value.
        mReloginDelay = std::min(mReloginDelay * 2, LONGEST_RELOGIN_DELAY);
        probeReachability();
        scheduleRelogin();
    });
}

// Gets the figures by way of a new login, whose reply replaces player and account in
// initGameComplete.
void OnlineGameApplication::takeServersFigures() {
    if (!isOnline()) return;  // The login on its way brings them.
    dropConnection();
    checkCurrentLoginPlayer();
    // Should this login fail, the game keeps trying, as after a change without an answer.
    if (!std::exchange(mReloginPending, true)) scheduleRelogin();
}

void OnlineGameApplication::dropConnection() {
    if (!isOnline()) return;
    trace("[OnlineGameApplication] The server is out of reach");
    connectionStatus = ConnectionStatus::DISCONNECTED;
    mDropped = true;
}

void OnlineGameApplication::applicationReady() {
    MobileApplication::applicationReady();
    takeOverOldLedger();
    account = getProperties(ACCOUNT_GROUP);
    if (account) return;
    // On a first run nothing is stored yet. creditOnDevice uses `account` without a null check, so
    // one has to exist from here on.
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
        // The login that waits out its back-off comes in time; one now would send the lost changes at once.
        if (mReloginPending) return;
        // After an error no login starts by itself, since showError has opened the login scene.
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
    // 31 minutes in the background end the session, exactly 30 do not. The status changes before
    // the base class wakes the engine, the scene and the monitor, so that they find it already
    // set.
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
    mChangeLostInLogin = false;
    mInitGameCallback = std::move(callback);
    // Has to come before the move below, which leaves `loggedIn` null. The copy tells later which
    // upload this login carried.
    mSentLedger = takeUpload(loggedIn->idx);
    player = std::move(loggedIn);
    setProperties(PLAYER_GROUP, player);
}

void OnlineGameApplication::initGameComplete(const GameInitPtr& data) {
    if (!data) return;
    // Set before the check below, because dropConnection acts only while online.
    connectionStatus = ConnectionStatus::ONLINE;
    if (std::exchange(mChangeLostInLogin, false)) {
        // A change that this login sent again is still without an answer: the next login sends it.
        dropConnection();
    } else {
        mDropped = false;
        mRelogin.renew();
        mReloginPending = false;
    }

    // A part that the reply leaves out keeps the value the device already has.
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

// Only a view: bringUp works on a copy and nothing is stored. An upload still on its way is not
// part of the result, which takes just the OfflineLedger base.
OfflineLedger OnlineGameApplication::ledgerChanges() {
    StoredLedger stored = currentLedger();
    bringUp(stored, playerOnDevice());
    OfflineLedger changes = stored;
    changes.id.reset();
    return changes;
}

void OnlineGameApplication::changeLedger(const std::function<void(OfflineLedger&)>& change) {
    StoredLedger stored = currentLedger();
    bringUp(stored, playerOnDevice());
    change(stored);
    // The ledger gets its id with the first change and keeps it for the following ones: three
    // offline credits of 10 become one ledger of 30 under one id.
    if (!stored.id) stored.id = newChangeId();
    storeLedger(std::move(stored));
}

// Gives the login of player `idx` what it has to carry. An upload that is not settled yet is
// returned unchanged, since the server may have booked its id already. Say 50 credits went up and
// the call was lost, and 20 more were earned since: this login sends the 50 again under the old
// id, and the 20 stay in the ledger until that upload is settled.
OfflineLedger OnlineGameApplication::takeUpload(double idx) {
    const StoredLedger before = currentLedger();
    StoredLedger stored = before;
    bringUp(stored, idx);
    OfflineLedger& changes = stored;
    if (!stored.upload && !stored.holdsAChange()) {
        // With nothing to report, the login still gets an id of its own, by which settleUpload
        // finds it.
        stored.upload = OfflineLedger{.id = newChangeId()};
    } else if (!stored.upload) {
        stored.upload = changes;
        if (!stored.upload->id) stored.upload->id = newChangeId();
        // `changes` refers to the base part of `stored`, so this empties the ledger but keeps its
        // player and the upload just made from it. Otherwise the same changes would go up twice,
        // under two ids.
        changes = OfflineLedger{};
    }
    const OfflineLedger upload = *stored.upload;
    // Written before the upload is handed out, so that its id is on record before any call uses
    // it. A repeated upload usually changes nothing and needs no write.
    if (stored != before) storeLedger(std::move(stored));
    return upload;
}

void OnlineGameApplication::settleUpload(const OfflineLedger& sent, CallOutcome outcome) {
    // The kind decides what a refusal means: an upload with changes is kept for another login, one
    // without is cleared.
    const Change kind = sent.holdsAChange() ? Change::Ledger : Change::Login;
    if (settlementOf(kind, outcome) != Settlement::Done) return;
    StoredLedger stored = currentLedger();
    const auto clear = [&](PlayerLedger& ledger) {
        // Matched by id, so that a late outcome cannot clear a newer upload.
        if (sent.id && ledger.upload && ledger.upload->id == sent.id) ledger.upload.reset();
    };
    clear(stored);
    // Another player may have come on top since the login was sent, which puts this upload among
    // the ledgers set aside.
    if (stored.others) std::ranges::for_each(*stored.others, clear);
    storeLedger(std::move(stored));
}

// Folds the separate `online` entries into the ledger's sums: deltas of 50 and -20 without an item
// add 30 to the credits, and entries with an item add to that item's count. The list is then
// removed, so a second run finds nothing to add.
void OnlineGameApplication::takeOverOldLedger() {
    const auto stored = getProperties(OFFLINE_GROUP);
    if (!stored) return;
    StoredLedger ledger = *stored;
    const PlayerPtr saved = getProperties(PLAYER_GROUP);
    const std::optional<double> owner = saved && saved->idx != 0 ? std::optional(saved->idx) : std::nullopt;
    // Whether the server carried an online change out is not known, and the ledger books it once.
    for (const OnlineChange& old : ledger.online.value_or(std::vector<OnlineChange>{})) {
        if (!old.item) {
            ledger.credits = ledger.credits.value_or(0) + old.delta;
            continue;
        }
        if (!ledger.items) ledger.items.emplace();
        (*ledger.items)[*old.item] += static_cast<int>(old.delta);
    }
    ledger.online.reset();
    // Without a saved player the ledger stays without an owner, and bringUp gives it to the next
    // player it is called for.
    if (!ledger.player && ledger.holdsAnything()) ledger.player = owner;
    if (!ledger.id && ledger.holdsAChange()) ledger.id = newChangeId();
    if (ledger != *stored) storeLedger(std::move(ledger));
}

std::string OnlineGameApplication::newChangeId() {
    // 20 random bytes make 40 hexadecimal digits, enough that ids drawn on different devices do
    // not meet, with no need to ask the server.
    return toHex(secureRandomBytes(CHANGE_ID_BYTES));
}

// Stores the change before it is sent, so that a lost call can be repeated under the same id. The
// parameter is a copy, so the caller learns the id only from the result.
std::string OnlineGameApplication::noteChange(WaitingChange change) {
    change.id = newChangeId();
    StoredLedger stored = currentLedger();
    if (!stored.waiting) stored.waiting.emplace();
    stored.waiting->push_back(change);
    storeLedger(std::move(stored));
    return change.id;
}

Settlement OnlineGameApplication::settleChange(Change kind, const std::string& id, CallOutcome outcome) {
    const Settlement settlement = settlementOf(kind, outcome);
    if (settlement != Settlement::Done) return settlement;
    StoredLedger stored = currentLedger();
    if (!stored.waiting) return settlement;
    // Only a settled change leaves the list; any other outcome has returned above and keeps the
    // change for the next sending.
    std::erase_if(*stored.waiting, [&](const WaitingChange& change) { return change.id == id; });
    storeLedger(std::move(stored));
    return settlement;
}

AccountPtr OnlineGameApplication::withWaiting(const AccountPtr& answer) {
    // Null passes through, so that handleUpdateAccount can still tell a failed call.
    if (!answer) return answer;
    // Works on a copy and leaves the answer as it came. A waiting change is taken as not yet
    // counted by the server: an answer of 100 with a waiting credit of 20 shows 120, so the
    // balance does not jump back.
    auto shown = std::make_shared<VO_Account>(*answer);
    for (const WaitingChange& change : waitingOf(playerOnDevice()))
        showAsMade(change, nullptr, &shown->credit);
    return shown;
}

std::optional<ItemCounts> OnlineGameApplication::withWaiting(const std::optional<ItemCounts>& answer) {
    if (!answer) return answer;
    ItemCounts shown = *answer;
    // An item that the answer does not list starts from 0 here.
    for (const WaitingChange& change : waitingOf(playerOnDevice())) showAsMade(change, &shown, nullptr);
    return shown;
}

void OnlineGameApplication::sendWaitingChanges(double idx) {
    // waitingOf returns a copy, so a change that is settled during the loop can leave the stored
    // list without disturbing it.
    for (const WaitingChange& change : waitingOf(idx)) sendChange(change, true);
}

void OnlineGameApplication::sendChange(const WaitingChange& change, bool /*shown*/) {
    // This callback captures only the id and calls a static function, so it needs no whileAlive;
    // those of the credit below use this object. A UsedItem without an item, and any kind other
    // than these two, is not sent from here.
    if (change.kind == Change::UsedItem && change.item) {
        return AccountService::consumeItem(
            GAME_ID, change.account, *change.item, change.amount, change.id, {},
            [id = change.id](CallOutcome outcome) { settleChange(Change::UsedItem, id, outcome); });
    }
    if (change.kind != Change::Credit) return;
    AccountService::updateCredits(
        GAME_ID, change.account, change.amount, change.id, whileAlive([this](const AccountPtr& answer) {
            // A null answer is passed over, because the outcome callback decides what becomes of
            // the change. Handed on, it would open the login scene after each lost call.
            if (answer) handleUpdateAccount(withWaiting(answer));
        }),
        whileAlive([this, change](CallOutcome outcome) { settleCredit(change, outcome); }));
}

// Here a null answer does count as an error: it reaches handleUpdateAccount, which calls
// showError.
void OnlineGameApplication::getAccount() {
    if (!account || !isOnline()) return;
    AccountService::getAccount(GAME_ID, account->idx, whileAlive([this](const AccountPtr& answer) {
                                   handleUpdateAccount(withWaiting(answer));
                               }));
}

void OnlineGameApplication::updateCredits(double amount) {
    // The change is stored first: a kill before the balance is stored costs nothing that the next login does
    // not bring back.
    if (!isOnline()) {
        changeLedger([&](OfflineLedger& ledger) { ledger.credits = ledger.credits.value_or(0) + amount; });
        return creditOnDevice(amount);
    }
    WaitingChange change{
        .player = player->idx, .account = account->idx, .kind = Change::Credit, .amount = amount};
    // noteChange put the id into its own copy, so it has to be set here too, or the call would go
    // out without it.
    change.id = noteChange(change);
    creditOnDevice(amount);
    sendChange(change, true);
}

void OnlineGameApplication::settleCredit(const WaitingChange& change, CallOutcome outcome) {
    settleChange(Change::Credit, change.id, outcome);
    // Without an answer the amount stays on the device and the change stays in the list.
    if (outcome != CallOutcome::Refused) return;
    // Takes back what updateCredits had added in advance; the null below then reports the error
    // and opens the login scene.
    account->credit -= change.amount;
    handleUpdateAccount(nullptr);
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
        // If the number does not convert to the field's type, the old value stays, and it is that
        // value which is stored and sent. A `type` that names no field changes nothing.
        field = fromValue<Field>(value).value_or(field);
        setProperties(ACCOUNT_GROUP, account);
        if (isOnline()) AccountService::update(GAME_ID, account->idx, {{type, field}});
    });
}

// Builds the index anew from matches whose opponents are already attached, as saveMatches does
// before the call. Matches without an opponent or a social id are left out, and of two with the
// same id the later one wins.
void OnlineGameApplication::saveFacebookContactIndex(const std::vector<MatchPtr>& matches) {
    FacebookIndex index;
    for (const MatchPtr& match : matches) {
        if (match->player && !match->player->fb_id.empty()) index[match->player->fb_id] = match;
    }
    setProperties(FACEBOOK_INDEX_GROUP, std::move(index));
}

}  // namespace kelvane
