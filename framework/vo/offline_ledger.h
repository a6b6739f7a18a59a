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

    static void fields(auto& self, auto&& field) {
        field("credits", self.credits);
        field("items", self.items);
        field("level", self.level);
    }
};

}  // namespace kelvane
