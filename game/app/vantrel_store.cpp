/*
 * Keeps puzzle packages, item counts, store rows and purchases in step. `loadPuzzlePackages` must
 * run first, since `updateStoreData` derives locks and rows from the packages and the set of sold
 * ones it fills. An online purchase is noted as a waiting change and sent; an offline one goes
 * into the ledger. Both reach the screen through `takeOverAccount`, which updates the items and
 * then the account. Used items follow the same split between waiting change and ledger.
 */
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

// No refusal at all, as after a call that failed without one, also counts as `Refused`.
Purchase purchaseRefusal(const std::optional<VO_Error>& refusal) {
    if (refusal && refusal->code == VO_Error::NOT_ENOUGH) return Purchase::Short;
    if (refusal && refusal->code == VO_Error::ALREADY_HELD) return Purchase::Held;
    return Purchase::Refused;
}

PowerUpRow powerUpRow(const char* id, const char* title, const char* icon) {
    return {id, title, "Buy 5 powerups", icon, POWER_UP_COST, POWER_UPS_PER_PURCHASE};
}

/// Nothing for an entry that is missing or names no real price, so that the shipped price stays.
std::optional<int> priceOf(const std::string& id, const std::map<std::string, ItemPrice>& prices) {
    const auto entry = prices.find(id);
    if (entry == prices.end() || entry->second.cost.isBoolean()) return std::nullopt;
    const std::optional<int> cost = fromValue<int>(entry->second.cost);
    // An empty optional compares as less than 0, so a cost that could not be converted is dropped
    // along with negative ones. Zero is a real price and is kept.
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
    // Done before the index and the sold set are filled, so that neither names a tablet package on
    // a phone.
    if (!isTablet) std::erase_if(packages, [](const PackagePtr& package) { return package->ipad; });

    Config::PUZZLE_PACKAGES_INDEX.clear();
    for (const PackagePtr& package : packages) {
        Config::PUZZLE_PACKAGES_INDEX[package->id] = package;
        // `updateStoreData` overwrites `lock` with the current state, so the fact that a package
        // is for sale has to be remembered here.
        if (package->lock) mSoldPackages.insert(package->id);
    }
}

void Vantrel::updateStoreData(const std::optional<ItemCounts>& account_items,
                              const std::optional<ItemPrices>& items) {
    // Without counts nothing changes: locks, rows and prices stay as they were, even if prices
    // came along.
    if (!account_items) return;
    // What the counts leave out, the player does not hold: another player's packages stay locked.
    changeProperties(ACCOUNT_ITEMS_GROUP, [&](ItemCounts& owned) {
        for (auto& [id, count] : owned) count = 0;
        // Held {a: 3, b: 1} with a reply of {a: -2, c: 4} becomes {a: 0, b: 0, c: 4}.
        for (const auto& [id, count] : *account_items) owned[id] = std::max(count, 0);
    });
    // Must come before the loop over the packages, whose locks depend on the counts held in
    // `Config`.
    Config::ACCOUNT_ITEMS = getProperties(ACCOUNT_ITEMS_GROUP);

    std::vector<StoreRow> rows{powerUpRow(PowerUp::HINTS, "Hints", "icon-powerup-hints")};
    if (connectionStatus != ConnectionStatus::NONE) {
        rows.emplace_back(powerUpRow(PowerUp::DOUBLE_SCORE, "Double Score", "icon-powerup-double"));
    }
    // A package that is for sale is locked and listed while its count is 0, and unlocked without a
    // row once the count is 1. One that never was for sale is always unlocked here.
    for (const PackagePtr& package : Config::PUZZLE_PACKAGES) {
        package->lock = mSoldPackages.contains(package->id) && Config::ownedCount(package->id) <= 0;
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
    // The display order comes from each row's own index, not from the order in which the rows were
    // added.
    std::ranges::sort(rows, {}, &FreeCoinRow::index);
    Config::STORE_IAP_ARRAY = std::move(rows);

    // Before the first scene has started there is nothing to refresh; the rows are already stored
    // for it.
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
    // A pack without a price is answered as `Short` too. A credit exactly equal to the cost is
    // enough.
    if (!pack.cost() || !(account->credit >= *pack.cost())) return answer(Purchase::Short);
    if (!isOnline()) return answer(buyItemOffline(pack) ? Purchase::Bought : Purchase::Refused);

    WaitingChange change{.player = player->idx,
                         .account = account->idx,
                         .kind = Change::Purchase,
                         .item = pack.id(),
                         .amount = static_cast<double>(pack.amount()),
                         .cost = static_cast<double>(*pack.cost())};
    // The change is noted before it is sent, so that it is already on record if the call fails.
    // The id ties the later settlement to this entry.
    change.id = noteChange(change);
    sendPurchase(change, false, answer);
}

void Vantrel::sendChange(const WaitingChange& change, bool shown) {
    // A purchase that is sent again has no one waiting for its outcome, hence the empty answer.
    // Other kinds of change are left to the base class.
    if (change.kind == Change::Purchase) return sendPurchase(change, shown, {});
    MatchGameApplication::sendChange(change, shown);
}

void Vantrel::sendPurchase(const WaitingChange& change, bool shown, std::function<void(Purchase)> answer) {
    const auto handleReply = [this, answer](const std::shared_ptr<BuyItemReply>& reply, CallOutcome outcome,
                                            const std::optional<VO_Error>& refusal) {
        // A missing reply stops at the first test and leaves account and items untouched.
        // `withWaiting` keeps other unanswered changes visible, which the server's figures do not
        // include yet.
        const bool bought =
            reply && takeOverAccount(withWaiting(reply->account), withWaiting(reply->account_items));
        // The device offered what the server would not sell, so its figures are not the server's.
        if (refusal) takeServersFigures();
        if (!answer) return;
        // A purchase that waits to be sent again shows as made, and is not offered again.
        if (bought || outcome == CallOutcome::NotSent || outcome == CallOutcome::Unknown) {
            return answer(Purchase::Bought);
        }
        answer(purchaseRefusal(refusal));
    };
    const auto settle = [this, change, shown](CallOutcome outcome) {
        const Settlement settlement = settleChange(Change::Purchase, change.id, outcome);
        // `shown` says that balance and counts already include this change. Showing it a second
        // time would take the cost twice on the device.
        if (settlement == Settlement::SendAgain && !shown) {
            showBought(*change.item, static_cast<int>(change.amount), static_cast<int>(change.cost));
        }
    };
    AccountService::buyItem(GAME_ID, change.account, *change.item, change.cost, change.amount, change.id,
                            whileAlive(handleReply), whileAlive(settle));
}

bool Vantrel::buyItemOffline(const StoreRow& pack) {
    // The cost and the items are one entry, written before the counts that show them, so that no kill
    // splits the purchase: the next login books the entry whole, and takes the server's counts.
    changeLedger([&](OfflineLedger& ledger) {
        // The ledger holds differences, not balances: from an empty entry, two packs at 400 leave
        // credits at -800, and two lots of 5 leave the item at 10.
        ledger.credits = ledger.credits.value_or(0) - *pack.cost();
        if (!ledger.items) ledger.items.emplace();
        (*ledger.items)[pack.id()] += pack.amount();
    });
    return showBought(pack.id(), pack.amount(), *pack.cost());
}

bool Vantrel::showBought(const std::string& item, int amount, int cost) {
    account->credit -= cost;
    // The whole set is passed on, because `updateStoreData` zeroes every count it is not given;
    // the bought item alone would wipe the others. It is a copy, so that the zeroing cannot touch
    // the new figures.
    ItemCounts counts = *Config::ACCOUNT_ITEMS;
    counts[item] += amount;
    return takeOverAccount(account, counts);
}

bool Vantrel::takeOverAccount(const AccountPtr& updated, const std::optional<ItemCounts>& counts) {
    // Without an account the counts are not taken either, so the two never come from different
    // answers.
    if (!updated) return false;
    // The items first: taking the account refreshes the scene, which the Back key uncovers as it is.
    updateStoreData(counts);
    handleUpdateAccount(updated);
    return true;
}

void Vantrel::consumeItem(const ConsumeItemRequest& request) {
    // Capped at what is held: a request for 3 with 2 in hand uses 2, and with none in hand nothing
    // is recorded.
    const int amount = std::min(request.amount, Config::ownedCount(request.id));
    if (amount <= 0) return;
    // The ledger's entry, or the waiting change, goes before the count that shows it.
    const bool online = isOnline();
    WaitingChange change{.kind = Change::UsedItem, .item = request.id, .amount = static_cast<double>(amount)};
    if (online) {
        change.player = player->idx;
        change.account = account->idx;
        change.id = noteChange(change);
    } else {
        // Negative, since the ledger keeps the net change: 5 bought and 1 used offline leave 4.
        saveOfflineItems(request.id, -amount);
    }
    Config::ACCOUNT_ITEMS->at(request.id) -= amount;
    setProperties(ACCOUNT_ITEMS_GROUP, Config::ACCOUNT_ITEMS);
    // Sent last and marked as shown, because the count above has already been lowered.
    if (online) sendChange(change, true);
}

void Vantrel::saveOfflineItems(const std::string& name, int value) {
    changeLedger([&](OfflineLedger& ledger) {
        if (!ledger.items) ledger.items.emplace();
        (*ledger.items)[name] += value;
    });
}

}  // namespace ol
