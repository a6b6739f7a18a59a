#pragma once

#include "platform/services/offer_wall.h"
#include "platform/services/rewarded_video.h"

namespace desktop {

/// An offer wall with one sample offer, which a button completes.
class SampleOfferWall final : public platform::OfferWall {
public:
    static constexpr int REWARD_AMOUNT = 200;

    void connect(const std::string& /*applicationId*/, const std::string& /*secretKey*/) override {}
    void setLogging(bool /*enabled*/) override {}
    void setVideoCacheCount(int /*count*/) override {}
    void showOffers() override;
};

/// A rewarded video that is only a bar filling up. Leaving before its end earns nothing.
class SampleVideo final : public platform::RewardedVideo {
public:
    static constexpr int REWARD_AMOUNT = 50;
    static constexpr double SECONDS = 5;

    bool isSupported() const override { return true; }
    void configure(const std::string& applicationVersion, const std::string& applicationId,
                   const std::vector<std::string>& zones) override;
    bool isVideoAvailable(const std::string& zone) const override;
    void offerVideo(bool popUp, const std::string& zone) override;

private:
    void play();
    void finish(bool watched);
    void report(std::string_view code);

    std::vector<std::string> mZones;
};

}  // namespace desktop
