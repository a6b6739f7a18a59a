/*
 * Fills the runtime's service slots with desktop versions. Some are thin adapters defined here:
 * alerts become sheets, web addresses go to the system's browser and analytics go to the trace.
 * provideStandIns works on the current runtime, so one must exist before the call, and it reads
 * the data folder from that runtime's settings.
 */
#include "desktop/services/stand_ins.h"

#include <SDL.h>

#include "desktop/audio/mixer.h"
#include "desktop/services/local_identity.h"
#include "desktop/services/local_social_network.h"
#include "desktop/services/music_folder_picker.h"
#include "desktop/services/no_more_games.h"
#include "desktop/services/rating_extension.h"
#include "desktop/services/sample_offers.h"
#include "desktop/services/sheet.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"
#include "platform/services/analytics_tracker.h"
#include "platform/services/browser.h"

namespace desktop {

using namespace platform;

namespace {

class SheetAlert final : public NativeAlert {
public:
    void show(const std::string& title, const std::string& message, std::vector<Button> buttons) override {
        // Without onBack, the Back key closes the alert and runs none of its buttons' actions.
        Sheet::open({.title = title, .message = message, .choices = std::move(buttons)});
    }
};

class SystemBrowser final : public Browser {
public:
    void open(const std::string& address) override {
        // A failure is only traced; the caller does not learn of it.
        if (SDL_OpenURL(address.c_str()) != 0) trace(std::string("[Browser] ") + SDL_GetError());
    }
};

class LogTracker final : public AnalyticsTracker {
public:
    void setDebug(bool /*debug*/) override {}
    void startNewSession(const std::string& /*trackingId*/) override { trace("[Analytics] New session"); }
    void trackPageView(const std::string& path) override { trace("[Analytics] " + path); }
};

void playOnMixer(const std::string& path) {
    // Looks the playback up for each song, so a Mixer installed after provideStandIns still
    // counts. With a playback of another type the cast gives null and the song is dropped.
    if (auto* mixer = dynamic_cast<Mixer*>(findService<SoundPlayback>())) mixer->playSong(path);
}

}  // namespace

StandInSettings StandInSettings::ofUser(std::string storeAddress) {
    // All three are strings, so their order must follow the struct's members; a swap would still
    // compile.
    return {userMusicFolder(), LocalSocialNetwork::defaultMeetingFolder(), std::move(storeAddress)};
}

void provideStandIns(const StandInSettings& settings) {
    Runtime& runtime = Runtime::current();
    runtime.provide<NativeAlert>(std::make_shared<SheetAlert>());
    runtime.provide<Browser>(std::make_shared<SystemBrowser>());
    runtime.provide<AnalyticsTracker>(std::make_shared<LogTracker>());
    runtime.provide<DeviceIdentifier>(std::make_shared<LocalDeviceIdentifier>());
    runtime.provide<PushNotifications>(std::make_shared<LocalPushToken>());
    runtime.provide<OfferWall>(std::make_shared<SampleOfferWall>());
    runtime.provide<RewardedVideo>(std::make_shared<SampleVideo>());
    runtime.provide<SongPicker>(std::make_shared<MusicFolderPicker>(settings.musicFolder, playOnMixer));
    runtime.provide<SocialNetwork>(
        std::make_shared<LocalSocialNetwork>(runtime.settings().dataFolder, settings.meetingFolder));
    RatingExtension::install(settings.storeAddress);

    // A single object is provided under two interfaces, so both share its state.
    const auto moreGames = std::make_shared<NoMoreGames>();
    runtime.provide<CrossPromotion>(moreGames);
    runtime.provide<MoreApps>(moreGames);
}

}  // namespace desktop
