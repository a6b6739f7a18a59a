#pragma once

#include "framework/storage/property_groups.h"
#include "framework/vo/account.h"
#include "game/config/puzzle_result.h"

namespace ol {

/// How many scores were submitted: by package id, and in all under "total".
using ScoreCounts = std::map<std::string, int>;

/// Screens reach it through `SingleResults`.
inline constexpr PropertyGroup<ResultsByPackage> SINGLE_GAME_LEVEL_GROUP{"single_game_level"};
inline constexpr PropertyGroup<ScoreCounts> SINGLE_GAME_LEVEL_COUNT_GROUP{"single_game_level_count"};
/// Screens reach it through `Config::ownedCount`.
inline constexpr PropertyGroup<ItemCounts> ACCOUNT_ITEMS_GROUP{"account_items"};

}  // namespace ol
