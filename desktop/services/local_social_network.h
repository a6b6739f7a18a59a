#pragma once

#include "platform/runtime/owner.h"
#include "platform/services/social_network.h"

namespace desktop {

/// Stands in for the social network, and contacts nobody: each data folder is one person.
///
/// The person's settings are "social.json" in the data folder, which the first login writes with a fresh
/// id and the folder's name, and which may be edited:
///
///     {"profile": {"id": "7", "name": "Ann Lee", "first_name": "Ann", "last_name": "Lee"},
///      "friends": [{"id": "8", "name": "Bob"}]}
///
/// Beyond those listed, every data folder that has logged in on this machine is a friend of the others.
class LocalSocialNetwork final : public platform::SocialNetwork, public platform::Owner {
public:
    /// The data folders make themselves known to each other in `meetingFolder`.
    explicit LocalSocialNetwork(const std::string& dataFolder,
                                std::string meetingFolder = defaultMeetingFolder());

    /// Below the user's folder for application state; empty when there is none.
    static std::string defaultMeetingFolder();

    void init(const std::string& applicationId, const std::string& urlSchemeSuffix) override;
    void setLogging(bool enabled) override { mLogging = enabled; }
    std::string accessToken() const override;

    void openSession(const Permissions& toRead, std::function<void(SessionOutcome)> answer) override;
    void reauthorize(const Permissions& toPublish, std::function<void(bool)> answer) override;

    void requestGraph(std::string_view path, const platform::Value::Members& parameters,
                      std::string_view method, Answer answer) override;
    void openDialog(std::string_view name, const platform::Value::Members& parameters,
                    Answer answer) override;

private:
    bool signIn();
    void announce() const;
    platform::Value friends() const;

    std::string mDataFolder;
    std::string mMeetingFolder;
    /// Null until the person has signed in.
    platform::Value mSettings;
    bool mLogging = false;
};

}  // namespace desktop
