/*
 * Plays an offer wall and a rewarded video out as modal sheets, and tells their outcome through
 * dispatched events. The wall sends its reward when Complete is pressed. A video goes from
 * offerVideo, with or without a question first, to play, where a timed bar and a sheet run
 * together; the end of the bar, the button and the Back key all lead to finish. No field marks a
 * running video: what happens next lives in the callbacks given to the sheet and the tween.
 */
#include "desktop/services/sample_offers.h"

#include <fmt/core.h>

#include <algorithm>

#include "desktop/services/sheet.h"
#include "platform/display/shape.h"
#include "platform/tween/tween.h"

namespace desktop {

using namespace platform;

namespace {

/// A bar that shows how much of the video has played.
class PlayBar final : public Sprite {
public:
    // Runs from 0 to 1, and is public because the tween in play() reaches it by member pointer.
    double progress = 0;

    PlayBar() {
        add<Shape>()->fillRoundRect(AREA, AREA.height, SolidColor{Sheet::MIST});
        mFill = add<Sprite>();
        mFill->add<Shape>()->fillRoundRect(AREA, AREA.height, SolidColor{Sheet::ACCENT});
    }

    void draw(Painter& painter) override {
        // The fill keeps its full shape and is only clipped, so its left end stays round: at 0.5
        // the clip is 120 of 240 points wide.
        mFill->clipRect = Rect{0, 0, AREA.width * progress, AREA.height};
        Sprite::draw(painter);
    }

private:
    static constexpr Rect AREA{0, 0, Sheet::CONTENT_WIDTH, 10};

    std::shared_ptr<Sprite> mFill;
};

}  // namespace

void SampleOfferWall::showOffers() {
    const auto complete =
        whileAlive([this] { dispatchEvent(CURRENCY_EARNED, std::to_string(REWARD_AMOUNT)); });
    Sheet::open(
        {.tag = Sheet::STAND_IN,
         .title = "Offer wall",
         .message = fmt::format("There are no real offers here. If you have logged in, the sample offer "
                                "earns you {} RINGS.",
                                REWARD_AMOUNT),
         .choices = {{"Close", {}}, {"Complete", complete}}});
}

void SampleVideo::configure(const std::string& /*applicationVersion*/, const std::string& /*applicationId*/,
                            const std::vector<std::string>& zones) {
    mZones = zones;
}

bool SampleVideo::isVideoAvailable(const std::string& zone) const {
    // Until configure has run the list is empty, and no zone has a video.
    return std::ranges::find(mZones, zone) != mZones.end();
}

void SampleVideo::offerVideo(bool popUp, const std::string& /*zone*/) {
    if (!popUp) return play();
    Sheet::open({.tag = Sheet::STAND_IN,
                 .title = "Rewarded video",
                 .message = fmt::format(
                     "There is no real video here. Sit through the {}-second sample to earn {} RINGS.",
                     SECONDS, REWARD_AMOUNT),
                 .choices = {{"Not now", {}}, {"Start", whileAlive([this] { play(); })}}});
}

void SampleVideo::play() {
    const auto bar = std::make_shared<PlayBar>();
    const Callback leave = whileAlive([this] { finish(false); });
    Sheet& sheet = Sheet::open({.tag = Sheet::STAND_IN,
                                .title = "Rewarded video",
                                .message = "The sample is playing.",
                                .body = bar,
                                .choices = {{"Leave without reward", leave}},
                                .onBack = leave});
    const Callback reward = whileAlive([this] { finish(true); });
    // The completion lambda holds a bare reference to the sheet, so the sheet's own whileAlive
    // wraps it, not this object's.
    tween(*bar, SECONDS)
        .to(&PlayBar::progress, 1)
        .ease(ease::linear)
        .onComplete(sheet.whileAlive([&sheet, reward] { sheet.close(reward); }));
    report(STARTED);
}

void SampleVideo::finish(bool watched) {
    // A watched video sends two reports, the reward ending in "|true|50" and then FINISHED; a
    // video left early sends just the second.
    if (watched) report(fmt::format("{}|true|{}", REWARD, REWARD_AMOUNT));
    report(FINISHED);
}

void SampleVideo::report(std::string_view code) {
    dispatchEvent(STATUS, {std::string(LEVEL), std::string(code)});
}

}  // namespace desktop
