/*
 * Connects the game to its outside services: device id, cross promotion, more-apps, rating,
 * analytics and the song picker. Each is looked up when needed, and its step is skipped where the
 * lookup finds nothing. Page views and events share `trackPage`, while more-games content is
 * preloaded at start and, once its metadata has loaded, sets `hasMoreGame` and refreshes the
 * scene.
 */
#include <fmt/core.h>

#include "framework/extensions/rating.h"
#include "game/app/vantrel.h"
#include "game/config/config.h"
#include "game/config/sdk.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics_tracker.h"
#include "platform/services/device_identifier.h"
#include "platform/services/more_apps.h"

namespace ol {

namespace {

constexpr const char* MORE_GAMES_PLACEMENT = "moregame";
constexpr std::string_view MORE_GAMES_CONTENT = "more_games";

/// The second more-games service does not run on iOS 4 and 5.
bool isOldIos() {
    // The space and the dot pin the whole major version: "OS 5.1" matches " 5.", while "OS 15.1"
    // does not.
    const auto hasVersion = [](std::string_view major) {
        return capabilities().os.find(major, 1) != std::string::npos;
    };
    return CoreApplication::system == System::IOS && (hasVersion(" 5.") || hasVersion(" 4."));
}

void trackPage(std::string_view page) {
    if (auto* tracker = findService<AnalyticsTracker>()) {
        tracker->trackPageView(fmt::format("/{}/{}/{}", CoreApplication::system, SDK::VERSION, page));
    }
}

}  // namespace

void Vantrel::requestDeviceId() {
    if (auto* identifier = findService<DeviceIdentifier>()) {
        identifier->request(Config::SALT, whileAlive([](const std::string& id) { deviceID = id; }));
    }
}

void Vantrel::startOutsideServices() {
    if (auto* promotion = findService<CrossPromotion>()) startCrossPromotion(*promotion);
    if (auto* moreApps = findService<MoreApps>(); moreApps && !isOldIos()) {
        moreApps->init(SDK::CHATBOOST_ID, SDK::CHATBOOST_SIGNATURE);
    }

    kelvane::Rating::applicationName.set("Vantrel");
    kelvane::Rating::applicationLaunched();

    // The session is opened before the "start" page is tracked, so that this first page view
    // belongs to it.
    if (auto* tracker = findService<AnalyticsTracker>()) {
        tracker->setDebug(debug);
        tracker->startNewSession(SDK::GOOGLE_ANALYTICS);
    }
    trackPage("start");
}

void Vantrel::trackEvent(std::string_view category, std::string_view action) {
    // Events are sent as page views: category "a" and action "b" end the path with "a/b", after
    // the system and the version.
    if (!isEmulator) trackPage(fmt::format("{}/{}", category, action));
}

void Vantrel::startCrossPromotion(CrossPromotion& promotion) {
    promotion.create({SDK::PLAYHAVEN_TOKEN, SDK::PLAYHAVEN_SECRET, SDK::PLAYHAVEN_TOKEN_ANDROID,
                      SDK::PLAYHAVEN_SECRET_ANDROID});
    promotion.reportGameOpen();
    // Both outcomes go to one handler, which tells them apart by type. They are subscribed before
    // the preload below, so that a quick answer is not missed.
    for (const auto& type : {CrossPromotion::METADATA_LOADED, CrossPromotion::METADATA_FAILED}) {
        listen(promotion, type,
               [this](const Event<CrossPromotion::Metadata>& event) { handleMoreGamesEvents(event); });
    }
    promotion.preloadContent(MORE_GAMES_PLACEMENT);
}

void Vantrel::handleMoreGamesEvents(const Event<CrossPromotion::Metadata>& event) {
    // Only loaded metadata for the more-games content counts. A failure, or other content, leaves
    // `hasMoreGame` as it was.
    if (event.type != CrossPromotion::METADATA_LOADED.name || event.data.contentName != MORE_GAMES_CONTENT)
        return;
    hasMoreGame = true;
    updateCurrentScene();
}

void Vantrel::openMoreGames() {
    if (isEmulator) return;
    // Kindle uses the more-apps service and every other system the cross promotion. Neither stands
    // in for the other, so nothing opens where the chosen one is missing.
    if (system == System::KINDLE) {
        if (auto* moreApps = findService<MoreApps>()) moreApps->showMoreApps();
    } else if (auto* promotion = findService<CrossPromotion>()) {
        promotion->sendContentRequest(MORE_GAMES_PLACEMENT);
    }
}

void Vantrel::openMusicPicker() {
    auto* picker = findService<SongPicker>();
    if (!picker) return;
    // Without this, each opening would add another pair of listeners, and one choice would be
    // handled several times.
    picker->removeEventListeners(*this);
    for (const auto& type : {SongPicker::SONG_CHOSEN, SongPicker::CANCELLED}) {
        listen(*picker, type, [this](const SongPicker::Choice& choice) { handleSongChoice(choice); });
    }
    picker->pickSong();
}

void Vantrel::handleSongChoice(const SongPicker::Choice& choice) {
    // A choice without a song id plays nothing.
    if (choice.songId) findService<SongPicker>()->playSong(*choice.songId);
}

}  // namespace ol
