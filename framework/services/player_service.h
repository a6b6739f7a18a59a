#pragma once

#include "framework/services/service.h"
#include "framework/vo/player.h"

namespace kelvane {

/// How the server knows this device.
struct DeviceIdentity {
    double type = 0;
    std::string uid;
    /// For push notifications.
    OptionalText token;
};

struct Registration {
    double game_idx = 0;
    OptionalText username;
    /// Not sent by `registerEmail`.
    OptionalText fb_id;
    OptionalText email;
    /// The SHA-1 digest. Sent by `registerEmail` only.
    OptionalText password;
    OptionalText first_name;
    OptionalText last_name;
    OptionalText name;
    DeviceIdentity device;
};

/// Sessions, logins and registrations.
class PlayerService final : public Service {
public:
    static constexpr std::string_view START_SESSION = "PlayerServices.startSession";
    static constexpr std::string_view END_SESSION = "PlayerServices.endSession";
    static constexpr std::string_view AUTHENTICATE = "PlayerServices.authenticate";
    static constexpr std::string_view LOGIN_EMAIL = "PlayerServices.loginEmail";
    static constexpr std::string_view CHECK_PLAYER_DEVICE = "PlayerServices.checkPlayerDevice";
    static constexpr std::string_view CHECK_USERNAME = "PlayerServices.checkUsername";
    static constexpr std::string_view REGISTER_FACEBOOK = "PlayerServices.registerFacebook";
    static constexpr std::string_view CHECK_EMAIL = "PlayerServices.checkEmail";
    static constexpr std::string_view REGISTER_EMAIL = "PlayerServices.registerEmail";
    static constexpr std::string_view CREATE_PLAYER = "PlayerServices.createPlayer";
    static constexpr std::string_view SEARCH_PLAYER = "PlayerServices.searchPlayer";
    static constexpr std::string_view SEND_RESET_PASSWORD = "PlayerServices.sendResetPassword";

    /// Makes the gateway if there is none yet, and starts a session.
    static void init(const std::string& serverURL, const std::string& version,
                     std::function<void(bool)> callback = {});
    static void endSession(ValueCallback callback = {});

    /// A player of the social network may have no `username`.
    static void authenticate(double game_idx, const OptionalText& username, const DeviceIdentity& device,
                             OutcomeCallback<VO_Player> callback = {});
    /// `password` is the SHA-1 digest of what the player typed.
    static void loginEmail(double game_idx, const std::string& email, const std::string& password,
                           const DeviceIdentity& device, RecordCallback<VO_Player> callback = {});
    /// Answers whether the mail was sent.
    static void sendResetPassword(const std::string& email, std::function<void(bool)> callback = {});

    static void checkUsername(const std::string& username, ValueCallback callback = {});
    /// Answers whether the address is registered, or nothing on failure.
    static void checkEmail(const std::string& email, std::function<void(std::optional<bool>)> callback = {});
    static void registerEmail(const Registration& data, RecordCallback<VO_Player> callback = {});
    static void registerFacebook(const Registration& data, RecordCallback<VO_Player> callback = {});
    static void createPlayer(const Registration& data, RecordCallback<VO_Player> callback = {});

    /// `type` is "username" or "email".
    static void searchPlayer(double game_id, const std::string& keyword, const std::string& type,
                             RecordCallback<VO_Player> callback = {});
};

}  // namespace kelvane
