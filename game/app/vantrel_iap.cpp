/*
 * Connects the game to push notifications, an offer wall and rewarded video, and turns what they
 * report into credits. Start-up runs once the base class is ready; each start method looks up its
 * service, returns early where it is missing or unsupported, and subscribes a handler. Earnings
 * from both sources end in `updateCredits`. `requestFreeCoins` chooses between video and wall, and
 * relies on `mRewardedVideo`, which stays null unless start-up found a supported service.
 */
#include "game/app/vantrel_iap.h"

#include <cctype>

#include "framework/utils/string_util.h"
#include "game/config/sdk.h"
#include "platform/runtime/runtime.h"
#include "platform/services/offer_wall.h"
#include "platform/services/push_notifications.h"

namespace ol {

namespace {

constexpr int VIDEO_CACHE_COUNT = 2;
constexpr const char* VIDEO_APPLICATION_VERSION = "1.0";

/// Takes what lies before the first "|" off the front of `code`.
std::string_view takeField(std::string_view& code) {
    const std::string_view field = code.substr(0, code.find('|'));
    // The extra 1 drops the separator. The last field has none, so the cap keeps `remove_prefix`
    // within the text: "a|b" gives "a" and leaves "b", then gives "b" and leaves nothing.
    code.remove_prefix(std::min(field.size() + 1, code.size()));
    return field;
}

/// What a reward code grants; 0 for a reward that was refused.
double grantedAmount(std::string_view code) {
    // The first field is skipped, the second must be exactly "true", and the third is the amount:
    // "x|true|50" gives 50, "x|false|50" gives 0. A missing second field reads as empty and so
    // counts as refused.
    takeField(code);
    if (takeField(code) != "true") return 0;
    return textToNumber(takeField(code)).value_or(0);
}

}  // namespace

void VantrelIAP::applicationReady() {
    Vantrel::applicationReady();
    if (isEmulator) return;
    startPushNotifications();
    startOfferWall();
    startRewardedVideo();
}

void VantrelIAP::startPushNotifications() {
    auto* push = findService<PushNotifications>();
    pushNotificationSupported = push && push->isSupported();
    if (!pushNotificationSupported) return;

    // Subscribed before registering, so that a token delivered at once finds its listener.
    listen(*push, PushNotifications::TOKEN,
           [this](const std::string& token) { handlePushTokenEvent(token); });
    if (system == System::IOS) push->registerDevice();
    if (system == System::ANDROID) push->registerDevice(SDK::GCM_PROJECT_ID);
}

void VantrelIAP::startOfferWall() {
    auto* wall = findService<OfferWall>();
    if (!wall) return;
    wall->connect(SDK::TAPJOY_ID, SDK::TAPJOY_SECRET);
    wall->setLogging(true);
    wall->setVideoCacheCount(VIDEO_CACHE_COUNT);
    listen(*wall, OfferWall::CURRENCY_EARNED,
           [this](const std::string& amount) { handleOfferWallEvent(amount); });
}

void VantrelIAP::startRewardedVideo() {
    auto* video = findService<RewardedVideo>();
    if (!video || !video->isSupported()) return;
    // Stored only after the support check, so later code needs to test just for null.
    mRewardedVideo = video;
    listen(*video, RewardedVideo::STATUS,
           [this](const RewardedVideo::Status& status) { handleRewardedVideoEvent(status); });
    video->configure(VIDEO_APPLICATION_VERSION, SDK::AD_COLONLY_ID,
                     {SDK::AD_COLONLY_VIDEO_ZONE, SDK::AD_COLONLY_VIDEO_ZONE});
}

void VantrelIAP::requestFreeCoins(const std::string& rowId) {
    if (isEmulator || (rowId != FreeCoinRow::VIDEO && rowId != FreeCoinRow::OFFER)) return;

    const std::string& zone = SDK::AD_COLONLY_VIDEO_ZONE;
    // A video request with no video ready falls through to the offer wall. When a video is
    // offered, the answer comes later, from `handleRewardedVideoEvent`.
    if (rowId == FreeCoinRow::VIDEO && mRewardedVideo && mRewardedVideo->isVideoAvailable(zone)) {
        return mRewardedVideo->offerVideo(true, zone);
    }
    if (auto* wall = findService<OfferWall>()) wall->showOffers();
    answerFreeCoins();
}

void VantrelIAP::handlePushTokenEvent(std::string token) {
    if (token.empty()) return;
    // A token such as "<ab12 cd34>" is stored as "ab12cd34". The byte is taken as unsigned because
    // `std::isspace` is undefined for negative values.
    std::erase_if(token, [](unsigned char byte) {
        return std::isspace(byte) || byte == '<' || byte == '|' || byte == '>';
    });
    setProperty(DEVICE_TOKEN_KEY, token);
}

void VantrelIAP::handleOfferWallEvent(const std::string& amount) {
    if (getProperties(PLAYER_GROUP)) updateCredits(wholePart(textToNumber(amount).value_or(0)));
}

void VantrelIAP::handleRewardedVideoEvent(const RewardedVideo::Status& status) {
    if (status.level != RewardedVideo::LEVEL) return;
    // The end of the video only answers the request. Credits come with a separate status whose
    // code contains the reward marker.
    if (status.code == RewardedVideo::FINISHED) return answerFreeCoins(FreeCoinRow::VIDEO);
    if (!kelvane::contains(status.code, RewardedVideo::REWARD)) return;

    const double amount = grantedAmount(status.code);
    if (amount <= 0) return;
    updateCredits(amount);
    answerFreeCoins(FreeCoinRow::VIDEO);
}

}  // namespace ol
