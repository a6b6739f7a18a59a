#pragma once

#include "framework/storage/property_groups.h"
#include "framework/vo/friend.h"
#include "framework/vo/offline_ledger.h"
#include "framework/vo/replies.h"
#include "framework/vo/round.h"

/// The property groups of the online levels.
namespace kelvane {

inline constexpr PropertyGroup<VO_Player> PLAYER_GROUP{"player"};
inline constexpr PropertyGroup<VO_Account> ACCOUNT_GROUP{"account"};
inline constexpr PropertyGroup<StoredLedger> OFFLINE_GROUP{"offline"};
inline constexpr PropertyGroup<KeptRounds> KEPT_ROUNDS_GROUP{"kept_rounds"};

/// These have no default, so each holds nothing until it is written in this run.
inline constexpr PropertyGroup<FriendList> FRIENDS_GROUP{"friends"};
inline constexpr PropertyGroup<FacebookIndex> FACEBOOK_INDEX_GROUP{"facebook_index"};
inline constexpr PropertyGroup<MatchListReply> MATCHES_GROUP{"matches"};

/// Writes the ledger as its own conversion does, keeping the conversions of its level tables.
template <>
struct GroupWriter<StoredLedger> {
    Value operator()(const void* object) {
        return recordToValue(*static_cast<const StoredLedger*>(object),
                             [this]<class Field>(const Field& field) {
                                 if constexpr (std::same_as<Field, std::optional<OfflineLedger::Levels>>) {
                                     return mLevels(*field);
                                 } else {
                                     return toValue(field);
                                 }
                             });
    }

    TableWriter<std::string> mLevels;
};

/// Keys of the default group.
inline constexpr const char* DEVICE_TOKEN_KEY = "device_token";
inline constexpr const char* FACEBOOK_PROFILE_KEY = "facebook_profile";

}  // namespace kelvane
