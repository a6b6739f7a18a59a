#pragma once

#include "framework/vo/real.h"

namespace kelvane {

/// The player's account on the server, or the local account of one who plays offline.
struct VO_Account {
    static constexpr std::string_view ALIAS = "VO_Account";

    double idx = 0;
    double player_idx = 0;
    /// The balance in Rings.
    double credit = 0;
    double login_count = 0;
    double last_login_date = 0;
    double add_date = 0;
    double version = 0;
    int sound_enabled = 1;
    int music_enabled = 1;
    int notify_enabled = 1;

    static void fields(auto& self, auto&& field) {
        field("idx", self.idx);
        field("player_idx", self.player_idx);
        field("credit", self.credit);
        field("login_count", self.login_count);
        field("last_login_date", self.last_login_date);
        field("add_date", self.add_date);
        field("version", self.version);
        field("sound_enabled", self.sound_enabled);
        field("music_enabled", self.music_enabled);
        field("notify_enabled", self.notify_enabled);
    }
};

using AccountPtr = std::shared_ptr<VO_Account>;

/// How many of each power-up and puzzle package, by its id.
using ItemCounts = std::map<std::string, int>;

/// A store item as the server describes it.
struct VO_Item {
    static constexpr std::string_view ALIAS = "VO_Item";

    std::string type;
    std::string name;
    double cost = UNSET;
    double level = UNSET;

    static void fields(auto& self, auto&& field) {
        field("type", self.type);
        field("name", self.name);
        field("cost", self.cost);
        field("level", self.level);
    }
};

/// One value that the server stores for an account: the single-player results of one package.
struct VO_Data {
    static constexpr std::string_view ALIAS = "VO_Data";

    double account_idx = UNSET;
    std::string vkey;
    /// The value, as JSON text.
    std::string vdata;
    double vupdate = UNSET;

    static void fields(auto& self, auto&& field) {
        field("account_idx", self.account_idx);
        field("vkey", self.vkey);
        field("vdata", self.vdata);
        field("vupdate", self.vupdate);
    }
};

/// The player's statistics, with the counters of the weekly tournament and the daily bonus.
struct VO_Stat {
    static constexpr std::string_view ALIAS = "VO_Stat";

    double matches = UNSET;
    double win = UNSET;
    double lost = UNSET;
    double highscore = UNSET;
    double weekly_matches = UNSET;
    double weekly_win = UNSET;
    double weekly_lost = UNSET;
    double weekly_highscore = UNSET;
    double weekly_timestamp = UNSET;
    /// The day, from 1 to 5, of the run of daily bonuses.
    double daily_bonus = UNSET;
    double daily_bonus_timestamp = UNSET;

    static void fields(auto& self, auto&& field) {
        field("matches", self.matches);
        field("win", self.win);
        field("lost", self.lost);
        field("highscore", self.highscore);
        field("weekly_matches", self.weekly_matches);
        field("weekly_win", self.weekly_win);
        field("weekly_lost", self.weekly_lost);
        field("weekly_highscore", self.weekly_highscore);
        field("weekly_timestamp", self.weekly_timestamp);
        field("daily_bonus", self.daily_bonus);
        field("daily_bonus_timestamp", self.daily_bonus_timestamp);
    }
};

}  // namespace kelvane
