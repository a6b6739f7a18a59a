#include "framework/services/account_service.h"
#include "framework/services/game_service.h"
#include "game/app/result_merge.h"
#include "game/app/vantrel.h"
#include "game/config/config.h"
#include "game/config/game_groups.h"
#include "game/config/language.h"
#include "game/ui/alert.h"

namespace ol {

void Vantrel::initGame(PlayerPtr loggedIn, Callback callback) {
    // A second login of the same player joins the one on the wire, whose answer serves both.
    if (mLoginOnWire == loggedIn->idx) return;
    MatchGameApplication::initGame(loggedIn, std::move(callback));
    mLoginOnWire = loggedIn->idx;
    // Ahead of the initialisation, whose answer then shows what the server has made of them.
    sendWaitingChanges(loggedIn->idx);
    GameService::init(GAME_ID, loggedIn->idx, std::make_shared<OfflineLedger>(sentLedger()),
                      whileAlive([this](const GameInitPtr& reply) { handleGameInit(reply); }),
                      whileAlive([this, sent = sentLedger()](CallOutcome outcome) {
                          mLoginOnWire.reset();
                          settleUpload(sent, outcome);
                      }));
}

void Vantrel::handleGameInit(const GameInitPtr& reply) {
    if (!reply) return handleGameInitFailure();
    // The box of a failed login says that the connection failed, which this answer has made untrue.
    const unsigned failureBox = std::exchange(mLoginFailureBox, 0);
    if (failureBox != 0 && Alert::showing() == failureBox) Alert::close();

    if (reply->matches) Config::DAILY_BONUS_DATA = reply->matches;
    // What the device shows is this player's, with their changes that wait for an answer shown as made.
    auto shown = std::make_shared<GameInitReply>(*reply);
    shown->account = withWaiting(reply->account);
    shown->account_items = withWaiting(reply->account_items);
    updateStoreData(shown->account_items, reply->items);
    syncSingleGameLevel(*reply);
    initGameComplete(shown);
    applySoundSettings();
    bookRestOfLedger();
}

void Vantrel::handleGameInitFailure() {
    connectionStatus = ConnectionStatus::DISCONNECTED;
    if (mInitGameCallback) mInitGameCallback();
    if (const ScenePtr scene = currentScene()) {
        const SceneUpdate failure;
        scene->update(&failure);
    }
    // A login that the game started by itself tries again later, and the player never asked for it.
    if (logsInByItself()) return;
    Alert::open(Language::OOPS, Language::ALERT_CONNECTION_ERROR);
    mLoginFailureBox = Alert::showing();
}

void Vantrel::syncSingleGameLevel(const GameInitReply& reply) {
    ResultsUpload upload;
    changeProperties(SINGLE_GAME_LEVEL_GROUP,
                     [&](ResultsByPackage& local) { upload = mergeResults(local, reply.data); });

    // The account held so far may be this device's local one, or another player's.
    const AccountPtr& owner = reply.account ? reply.account : account;
    AccountService::updateData(GAME_ID, owner->idx, upload);
}

/// The reply's balance and counts lack the Rings and items that changed while it was under way, and no other
/// call takes a ledger. If this one fails, they wait for the next login.
void Vantrel::bookRestOfLedger() {
    const OfflineLedger rest = ledgerChanges().since({});
    if (!rest.credits && !rest.items) return;

    const OfflineLedger upload = takeUpload(player->idx);
    const auto handleReply = [this](const GameInitPtr& reply) {
        if (reply) takeOverAccount(withWaiting(reply->account), withWaiting(reply->account_items));
    };
    GameService::init(GAME_ID, player->idx, std::make_shared<OfflineLedger>(upload), whileAlive(handleReply),
                      [upload](CallOutcome outcome) { settleUpload(upload, outcome); });
}

}  // namespace ol
