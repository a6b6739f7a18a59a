#pragma once

#include "framework/vo/account.h"

namespace kelvane {

/// What has changed on this device since the server last heard of it. A member that nothing was written to
/// is left out.
struct OfflineLedger {
    /// The JSON text of a result record, by package id and then by puzzle key.
    using Levels = std::map<std::string, std::map<std::string, std::string>>;

    /// Rings gained, or spent when below 0.
    std::optional<double> credits;
    /// The signed change of each item's count.
    std::optional<ItemCounts> items;
    std::optional<Levels> level;
    /// Names this upload of the ledger, so that the server books it once however often it is sent.
    std::optional<std::string> id;

    bool operator==(const OfflineLedger&) const = default;

    /// Whether it holds a change.
    bool holdsAChange() const { return since({}) != OfflineLedger{}; }

    /// What has been written since the ledger was as `earlier`, without an id.
    OfflineLedger since(const OfflineLedger& earlier) const {
        OfflineLedger gain;
        if (const double change = credits.value_or(0) - earlier.credits.value_or(0); change != 0) {
            gain.credits = change;
        }

        ItemCounts counts = items.value_or(ItemCounts{});
        for (const auto& [id, count] : earlier.items.value_or(ItemCounts{})) counts[id] -= count;
        std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
        if (!counts.empty()) gain.items = std::move(counts);

        Levels levels = level.value_or(Levels{});
        for (const auto& [package, records] : earlier.level.value_or(Levels{})) {
            auto& newer = levels[package];
            for (const auto& [key, record] : records) {
                if (newer[key] == record || newer[key].empty()) newer.erase(key);
            }
        }
        std::erase_if(levels, [](const auto& entry) { return entry.second.empty(); });
        if (!levels.empty()) gain.level = std::move(levels);
        return gain;
    }

    static void fields(auto& self, auto&& field) {
        field("credits", self.credits);
        field("items", self.items);
        field("level", self.level);
        field("id", self.id);
    }
};

/// The kinds of change of what the player has that a call carries to the server.
enum class Change {
    /// An item used while online.
    UsedItem,
    /// Rings credited while online, such as a rewarded video's or the offer wall's.
    Credit,
    /// An item bought while online: its cost and its items together.
    Purchase,
    /// A finished round, which waits in "kept_rounds".
    Round,
    /// The offline ledger, uploaded by a login.
    Ledger,
    /// A login that carries no change of the ledger. Its own id lets a repeat answer with the daily bonus
    /// that the first call paid, which the device has not seen.
    Login,
};

/// A used item, a credit or a purchase that goes to the server in a call of its own. It is stored with its id
/// before the call leaves, and sent again under that id until the server has answered or refused it.
struct WaitingChange {
    std::string id;
    /// The player who made it, whose login alone sends it, and that player's account.
    double player = 0;
    double account = 0;
    Change kind = Change::UsedItem;
    /// The item used or bought; none for a credit.
    std::optional<std::string> item;
    /// The items used or bought, or the Rings credited.
    double amount = 0;
    /// What a purchase costs, in Rings.
    double cost = 0;

    bool operator==(const WaitingChange&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("player", self.player);
        field("account", self.account);
        field("kind", self.kind);
        field("item", self.item);
        field("amount", self.amount);
        field("cost", self.cost);
    }
};

/// A change of a count or of the balance as an older version stored it before its call left, without an id;
/// read only to be taken into the ledger.
struct OnlineChange {
    std::optional<std::string> item;
    double delta = 0;

    bool operator==(const OnlineChange&) const = default;

    static void fields(auto& self, auto&& field) {
        field("item", self.item);
        field("delta", self.delta);
    }
};

/// One player's offline ledger: the changes that no upload has carried yet, under the id given with the first
/// of them, and the upload that went to the server under its id and whose answer is not yet on the device.
/// The upload is sent again as it is until that answer is; one that holds nothing but an id is a login's
/// own, which waits only for the login's answer.
struct PlayerLedger : OfflineLedger {
    /// Who made the changes; none for changes made before anybody logged in, which go with the next login.
    std::optional<double> player;
    std::optional<OfflineLedger> upload;

    bool operator==(const PlayerLedger&) const = default;

    /// Whether it holds a change, sent or not.
    bool holdsAnything() const { return upload || holdsAChange(); }

    static void fields(auto& self, auto&& field) {
        OfflineLedger::fields(self, field);
        field("player", self.player);
        field("upload", self.upload);
    }
};

/// The offline ledgers as the device keeps them: that of the player who played last, the others set aside
/// until their players log in here again, and the changes of every player that wait for an answer.
struct StoredLedger : PlayerLedger {
    std::optional<std::vector<PlayerLedger>> others;
    /// In the order they were made.
    std::optional<std::vector<WaitingChange>> waiting;
    /// What an older version stored in place of `waiting`.
    std::optional<std::vector<OnlineChange>> online;

    bool operator==(const StoredLedger&) const = default;

    static void fields(auto& self, auto&& field) {
        PlayerLedger::fields(self, field);
        field("others", self.others);
        field("waiting", self.waiting);
        field("online", self.online);
    }
};

}  // namespace kelvane
