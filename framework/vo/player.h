#pragma once

#include "framework/vo/real.h"

namespace kelvane {

/// One player of the game server. As in every value object, a text that is absent is empty.
struct VO_Player {
    static constexpr std::string_view ALIAS = "VO_Player";

    /// The server's number for the player; 0 means no player.
    double idx = 0;
    std::string username;
    /// The user id on the social network; empty for a player who logs in by e-mail.
    std::string fb_id;
    std::string email;
    std::string first_name;
    std::string last_name;
    /// The name that is shown.
    std::string name;
    bool need_update = false;
    std::string password;

    static void fields(auto& self, auto&& field) {
        field("idx", self.idx);
        field("username", self.username);
        field("fb_id", self.fb_id);
        field("email", self.email);
        field("first_name", self.first_name);
        field("last_name", self.last_name);
        field("name", self.name);
        field("need_update", self.need_update);
        field("password", self.password);
    }
};

using PlayerPtr = std::shared_ptr<VO_Player>;

}  // namespace kelvane
