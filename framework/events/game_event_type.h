#pragma once

#include <optional>
#include <string>

#include "framework/kelvane.h"
#include "platform/data/value.h"
#include "platform/runtime/events.h"

namespace kelvane {

struct CheckUsernameRequest {
    std::string username;
    /// Gets the server's answer as it came; null on failure.
    std::function<void(const Value&)> callback;
};

struct CheckEmailRequest {
    std::string email;
    /// Whether the address is registered; nothing on failure.
    std::function<void(std::optional<bool>)> callback;
};

/// The callback of a login or a registration is called on failure only: success replaces the scene.
struct FacebookLoginRequest {
    Callback callback;
};

struct EmailLoginRequest {
    std::string email;
    /// As the player typed it.
    std::string password;
    Callback callback;
};

struct CreateEmailPlayerRequest {
    std::string username;
    std::string email;
    std::string password;
    Callback callback;
};

struct CreatePlayerRequest {
    std::string username;
};

/// The login and account requests that scenes send bubbling to the `OnlineGameApplication`.
struct GameEventType {
    /// Starts the player services again.
    static constexpr EventType<> INIT{"init"};
    /// Logs the saved player in.
    static constexpr EventType<> AUTHENTICATE{"authenticate"};
    /// Heard and ignored.
    static constexpr EventType<> LOGIN{"turnBaseLogin"};
    static constexpr EventType<CheckUsernameRequest> CHECK_USERNAME{"checkUsername"};
    static constexpr EventType<CheckEmailRequest> CHECK_EMAIL{"checkEmail"};
    static constexpr EventType<FacebookLoginRequest> LOGIN_FACEBOOK{"loginFacebook"};
    static constexpr EventType<EmailLoginRequest> LOGIN_EMAIL{"loginEmail"};
    /// Registers the stored social profile under a user name.
    static constexpr EventType<CreatePlayerRequest> CREATE_PLAYER{"createPlayer"};
    static constexpr EventType<CreateEmailPlayerRequest> CREATE_EMAIL_PLAYER{"createEmailPlayer"};
    /// Fetches the account anew.
    static constexpr EventType<> UPDATE_ACCOUNT{"updateAccount"};
};

}  // namespace kelvane
