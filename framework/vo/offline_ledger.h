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

    bool operator==(const OfflineLedger&) const = default;

    /// What has been written since the ledger was as `earlier`.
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

    /// What the ledger gives the player: Rings gained, and items added.
    OfflineLedger gains() const {
        OfflineLedger gain;
        if (credits.value_or(0) > 0) gain.credits = credits;
        ItemCounts added = items.value_or(ItemCounts{});
        std::erase_if(added, [](const auto& entry) { return entry.second <= 0; });
        if (!added.empty()) gain.items = std::move(added);
        return gain;
    }

    static void fields(auto& self, auto&& field) {
        field("credits", self.credits);
        field("items", self.items);
        field("level", self.level);
    }
};

}  // namespace kelvane
