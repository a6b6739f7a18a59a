#pragma once

#include "framework/vo/match.h"

namespace kelvane {

/// One friend on the social network.
struct VO_Friend {
    static constexpr std::string_view ALIAS = "VO_Friend";

    std::string name;
    std::string id;
    /// The running match with this friend, if any.
    MatchPtr match;

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("id", self.id);
        field("match", self.match);
    }
};

using FriendPtr = std::shared_ptr<VO_Friend>;
using FriendList = std::vector<FriendPtr>;

/// The running matches, by the opponent's user id on the social network.
using FacebookIndex = std::map<std::string, MatchPtr>;

}  // namespace kelvane
