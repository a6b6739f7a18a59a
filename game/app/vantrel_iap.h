#pragma once

#include "game/app/vantrel.h"
#include "platform/services/rewarded_video.h"

namespace ol {

/// The edition with push notifications and the two ways to earn Rings: the offer wall and the rewarded
/// video. On the emulator it touches none of the three.
class VantrelIAP : public Vantrel {
protected:
    void applicationReady() override;
    void requestFreeCoins(const std::string& rowId) override;

private:
    void startPushNotifications();
    void startOfferWall();
    void startRewardedVideo();

    void handlePushTokenEvent(std::string token);
    void handleOfferWallEvent(const std::string& amount);
    void handleRewardedVideoEvent(const RewardedVideo::Status& status);

    /// Null where the service does not work.
    RewardedVideo* mRewardedVideo = nullptr;
};

}  // namespace ol
