#pragma once

#include "framework/vo/account.h"
#include "framework/vo/match.h"

namespace kelvane {

/// Players by their `idx`.
using PlayerMap = std::map<double, PlayerPtr>;

/// The player's matches, with the news of the daily bonus and the weekly tournament.
struct MatchListReply {
    std::vector<MatchPtr> matches;
    /// The opponents of those matches.
    std::optional<PlayerMap> players;
    std::optional<VO_Stat> stat;
    /// The Rings of the daily bonus granted just now; 0 for none.
    double bonus = 0;
    /// Whether the tournament is to be shown after the bonus. The server spells it so.
    bool weekly_tourenment = false;
    /// The seconds left in the tournament.
    double time = 0;

    /// Null when `idx` is not among the opponents.
    PlayerPtr findPlayer(double idx) const {
        if (!players) return nullptr;
        const auto found = players->find(idx);
        // The map takes an unset number as equal to any key.
        return found != players->end() && found->first == idx ? found->second : nullptr;
    }

    static void fields(auto& self, auto&& field) {
        field("matches", self.matches);
        field("players", self.players);
        field("stat", self.stat);
        field("bonus", self.bonus);
        field("weekly_tourenment", self.weekly_tourenment);
        field("time", self.time);
    }
};

using MatchListPtr = std::shared_ptr<MatchListReply>;

struct ItemPrice {
    /// In Rings. It is kept as it came, since a false must not read as a price of 0.
    Value cost;

    static void fields(auto& self, auto&& field) { field("cost", self.cost); }
};

/// Everything that the server knows of a player who has just logged in.
struct GameInitReply {
    MatchListPtr matches;
    std::optional<ItemCounts> account_items;
    /// The prices of the locked packages, by package id.
    std::optional<std::map<std::string, ItemPrice>> items;
    /// The stored single-player results, by package id.
    std::optional<std::map<std::string, VO_Data>> data;
    PlayerPtr player;
    AccountPtr account;

    static void fields(auto& self, auto&& field) {
        field("matches", self.matches);
        field("account_items", self.account_items);
        field("items", self.items);
        field("data", self.data);
        field("player", self.player);
        field("account", self.account);
    }
};

using GameInitPtr = std::shared_ptr<GameInitReply>;

struct BuyItemReply {
    AccountPtr account;
    std::optional<ItemCounts> account_items;

    static void fields(auto& self, auto&& field) {
        field("account", self.account);
        field("account_items", self.account_items);
    }
};

struct EndMatchReply {
    MatchPtr match;
    /// The Rings granted.
    double credits = 0;

    static void fields(auto& self, auto&& field) {
        field("match", self.match);
        field("credits", self.credits);
    }
};

}  // namespace kelvane
