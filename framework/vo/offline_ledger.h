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

/// A change of a count or of the balance that went to the server in a call of its own, stored before the
/// call leaves and kept until the device knows whether the server carried it out.
struct OnlineChange {
    /// The item whose count it changes; none for the Rings.
    std::optional<std::string> item;
    /// The server's count or balance that it started from, as far as the device knows it.
    double start = 0;
    double delta = 0;
    /// Tells it from the other online changes.
    double number = 0;

    bool operator==(const OnlineChange&) const = default;

    static void fields(auto& self, auto&& field) {
        field("item", self.item);
        field("start", self.start);
        field("delta", self.delta);
        field("number", self.number);
    }
};

/// The offline ledger as the device keeps it: the changes that no upload has carried yet, the upload that
/// went to the server under its id and whose answer is not yet on the device, and the online changes whose
/// outcome the device does not know. The upload is sent again as it is, with its id, until that answer is.
struct StoredLedger : OfflineLedger {
    std::optional<OfflineLedger> upload;
    /// In the order they were made.
    std::optional<std::vector<OnlineChange>> online;

    bool operator==(const StoredLedger&) const = default;

    static void fields(auto& self, auto&& field) {
        OfflineLedger::fields(self, field);
        field("upload", self.upload);
        field("online", self.online);
    }
};

}  // namespace kelvane
