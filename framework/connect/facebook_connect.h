#pragma once

#include "framework/vo/friend.h"
#include "platform/services/social_network.h"

namespace kelvane {

/// The player as the social network knows them.
struct SocialProfile {
    std::string id;
    std::optional<std::string> name;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> username;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("first_name", self.first_name);
        field("last_name", self.last_name);
        field("username", self.username);
    }
};

/// The game's one way to the social network. A new login or friend-list request replaces the callback of
/// the one that is pending.
class FacebookConnect {
public:
    using Permissions = SocialNetwork::Permissions;
    /// Gets a profile that has an `id`, or nothing.
    using LoginCallback = std::function<void(const std::optional<SocialProfile>&)>;
    using FriendsCallback = std::function<void(const std::optional<FriendList>&)>;

    FacebookConnect() = delete;

    /// What a login answers where the network is not supported; a setting.
    static std::optional<SocialProfile> TEST_PROFILE;
    /// The emulator's friends, in the form of the network's answer.
    static const Value TEST_FRIENDS;

    /// Whether the host offers the network, and this is not the emulator.
    static bool supported();
    /// The same as `supported`: it does not tell whether the player is logged in.
    static bool connected() { return supported(); }

    static void login(const std::string& appID, LoginCallback callback = {},
                      const Permissions& permissions = {}, const std::string& urlSchemeSuffix = {},
                      bool logEnabled = false);
    /// Restores the session or has it authorised again. Answers false where the network is not supported,
    /// and not at all when the network refuses.
    static void relogin(const std::string& appID, std::function<void(bool)> callback = {},
                        const Permissions& permissions = {}, const std::string& urlSchemeSuffix = {},
                        bool logEnabled = false);

    /// Answers the first page of the friends, or nothing.
    static void getFriends(FriendsCallback callback = {});
    /// The friends in an answer of the network; nothing when it holds no list.
    static std::optional<FriendList> readFriends(const Value& answer);

    /// The dialogs do nothing, and never answer, where the network is not supported.
    static void sendRequest(const std::string& fb_id, const std::string& msg,
                            SocialNetwork::Answer callback = {});
    static void share(const std::string& name, const std::string& caption, const std::string& description,
                      const std::string& link = {}, const std::string& picture = {},
                      SocialNetwork::Answer callback = {});
};

}  // namespace kelvane
