#include <fmt/core.h>

#include <algorithm>

#include "framework/app/changes.h"
#include "framework/assets/assets_manager.h"
#include "framework/services/account_service.h"
#include "game/app/vantrel.h"
#include "game/config/config.h"
#include "game/config/game_groups.h"

namespace ol {

namespace {

constexpr int POWER_UP_COST = 400;
constexpr int POWER_UPS_PER_PURCHASE = 5;

PowerUpRow powerUpRow(const char* id, const char* title, const char* icon) {
    return {id, title, "Buy 5 powerups", icon, POWER_UP_COST, POWER_UPS_PER_PURCHASE};
}

/// Nothing for an entry that is missing or names no real price, so that the shipped price stays.
std::optional<int> priceOf(const std::string& id, const std::map<std::string, ItemPrice>& prices) {
    const auto entry = prices.find(id);
    if (entry == prices.end() || entry->second.cost.isBoolean()) return std::nullopt;
    const std::optional<int> cost = fromValue<int>(entry->second.cost);
    return cost >= 0 ? cost : std::nullopt;
}

}  // namespace

void Vantrel::loadPuzzlePackages() {
    std::vector<PackagePtr>& packages = Config::PUZZLE_PACKAGES;
    try {
        packages = readPackageList(*AssetsManager::getAsset<Bytes>(PUZZLE_DATA));
    } catch (const DataError& error) {
        throw DataError(
            fmt::format("The list of puzzle packages, {}, is damaged: {}", PACKAGE_LIST_URL, error.what()));
    }
    if (!isTablet) std::erase_if(packages, [](const PackagePtr& package) { return package->ipad; });

    Config::PUZZLE_PACKAGES_INDEX.clear();
    for (const PackagePtr& package : packages) Config::PUZZLE_PACKAGES_INDEX[package->id] = package;
}

void Vantrel::updateStoreData(const std::optional<ItemCounts>& account_items,
                              const std::optional<ItemPrices>& items) {
    if (!account_items) return;
    changeProperties(ACCOUNT_ITEMS_GROUP, [&](ItemCounts& owned) {
        for (const auto& [id, count] : *account_items) owned[id] = std::max(count, 0);
    });
    Config::ACCOUNT_ITEMS = getProperties(ACCOUNT_ITEMS_GROUP);

    std::vector<StoreRow> rows{powerUpRow(PowerUp::HINTS, "Hints", "icon-powerup-hints")};
    if (connectionStatus != ConnectionStatus::NONE) {
        rows.emplace_back(powerUpRow(PowerUp::DOUBLE_SCORE, "Double Score", "icon-powerup-double"));
    }
    for (const PackagePtr& package : Config::PUZZLE_PACKAGES) {
        if (Config::ownedCount(package->id) > 0) package->lock = false;
        if (!package->lock) continue;
        if (const auto price = items ? priceOf(package->id, *items) : std::nullopt) package->cost = price;
        rows.emplace_back(package);
    }
    Config::STORE_PACKAGES_DATA = std::move(rows);
}

void Vantrel::loadFreeCoinRows() {
    std::vector<FreeCoinRow> rows{Config::STORE_IAP_DATA.at(FreeCoinRow::VIDEO)};
    if (system == System::IOS || system == System::ANDROID)
        rows.push_back(Config::STORE_IAP_DATA.at(FreeCoinRow::OFFER));
    std::ranges::sort(rows, {}, &FreeCoinRow::index);
    Config::STORE_IAP_ARRAY = std::move(rows);

    if (!sceneStarted) return;
    updateCurrentScene();
    layoutCurrentScene();
}

void Vantrel::buyItem(const BuyItemRequest& request) {
    const auto answer = [callback = request.callback](Purchase outcome) {
        if (callback) callback(outcome);
    };
    // A copy, since a purchase rebuilds the store's rows.
    const StoreRow pack = request.pack;
    // The server may hold it already, and only the next login can tell.
    if (mUndecidedPurchases.contains(pack.id())) return answer(Purchase::Unanswered);
    if (!pack.cost() || !(account->credit >= *pack.cost())) return answer(Purchase::Refused);
    if (!isOnline()) return answer(buyItemOffline(pack) ? Purchase::Bought : Purchase::Refused);

    const auto handleReply = [this, answer](const std::shared_ptr<BuyItemReply>& reply, CallOutcome outcome) {
        if (reply) takeServerValues(reply->account, reply->account_items);
        if (reply && takeOverAccount(reply->account, reply->account_items)) return answer(Purchase::Bought);
        const bool refused = outcome == CallOutcome::Answered || outcome == CallOutcome::Refused;
        answer(refused ? Purchase::Refused : Purchase::Unanswered);
    };
    const auto settle = [this, id = pack.id()](CallOutcome outcome) {
        if (settlementOf(Change::Purchase, outcome) == Settlement::AskTheServer)
            mUndecidedPurchases.insert(id);
    };
    AccountService::buyItem(GAME_ID, account->idx, pack.id(), *pack.cost(), pack.amount(),
                            whileAlive(handleReply), whileAlive(settle));
}

bool Vantrel::buyItemOffline(const StoreRow& pack) {
    // The cost and the items are one entry, written before the counts that show them, so that no kill
    // splits the purchase: the next login books the entry whole, and takes the server's counts.
    changeProperties(OFFLINE_GROUP, [&](OfflineLedger& ledger) {
        ledger.credits = ledger.credits.value_or(0) - *pack.cost();
        if (!ledger.items) ledger.items.emplace();
        (*ledger.items)[pack.id()] += pack.amount();
    });
    account->credit -= *pack.cost();
    return takeOverAccount(account, ItemCounts{{pack.id(), Config::ownedCount(pack.id()) + pack.amount()}});
}

bool Vantrel::takeOverAccount(const AccountPtr& updated, const std::optional<ItemCounts>& counts) {
    if (!updated) return false;
    // The items first: taking the account refreshes the scene, which the Back key uncovers as it is.
    updateStoreData(counts);
    handleUpdateAccount(updated);
    return true;
}

void Vantrel::consumeItem(const ConsumeItemRequest& request) {
    const int amount = std::min(request.amount, Config::ownedCount(request.id));
    if (amount <= 0) return;
    // The ledger's entry, or the online change, goes before the count that shows it.
    const bool online = isOnline();
    const double number = online ? noteOnlineChange(request.id, -amount) : 0;
    if (!online) saveOfflineItems(request.id, -amount);
    Config::ACCOUNT_ITEMS->at(request.id) -= amount;
    setProperties(ACCOUNT_ITEMS_GROUP, Config::ACCOUNT_ITEMS);
    if (!online) return;

    AccountService::consumeItem(GAME_ID, account->idx, request.id, amount, {},
                                whileAlive([this, number](CallOutcome outcome) {
                                    settleOnlineChange(Change::UsedItem, number, outcome);
                                }));
}

ItemCounts Vantrel::saveOfflineItems(const std::string& name, int value) {
    changeProperties(OFFLINE_GROUP, [&](OfflineLedger& ledger) {
        if (!ledger.items) ledger.items.emplace();
        (*ledger.items)[name] += value;
    });
    return *getProperties(OFFLINE_GROUP)->items;
}

}  // namespace ol
