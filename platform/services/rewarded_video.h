#pragma once

#include <string>
#include <vector>

#include "platform/runtime/events.h"

namespace platform {

/// Pays the player in the game's currency for watching a video.
class RewardedVideo : public EventDispatcher {
public:
    struct Status {
        /// Who speaks; `LEVEL` for the service itself.
        std::string level;
        std::string code;
    };

    static constexpr EventType<Status> STATUS{"rewardedVideoStatus"};

    static constexpr std::string_view LEVEL = "RewardedVideo";
    static constexpr std::string_view STARTED = "AdStarted";
    static constexpr std::string_view FINISHED = "AdFinished";
    /// The first field of a reward code, such as "V4VCReward|true|25": granted or not, then the amount.
    static constexpr std::string_view REWARD = "V4VCReward";

    virtual bool isSupported() const = 0;
    virtual void configure(const std::string& applicationVersion, const std::string& applicationId,
                           const std::vector<std::string>& zones) = 0;
    virtual bool isVideoAvailable(const std::string& zone) const = 0;
    /// With `popUp` the service asks before it plays.
    virtual void offerVideo(bool popUp, const std::string& zone) = 0;
};

}  // namespace platform
