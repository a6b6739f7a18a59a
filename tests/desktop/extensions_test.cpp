/*
 * Tests the desktop's sound mixer, the sound extension that drives it by function name, and the
 * rating prompt. Each sound test chooses an audio driver, makes a mixer and lets the run settle so
 * that background work is done before it looks at the result. Each rating test plays a series of
 * launches, where each launch is a run of its own and the data folder carries the state from one
 * to the next.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "desktop/audio/sound_extension.h"
#include "desktop/services/rating_extension.h"
#include "platform/runtime/files.h"
#include "platform/services/browser.h"
#include "platform/services/native_alert.h"
#include "tests/support/net/fake_network.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using namespace desktop;
using testing::HasSubstr;

/// Enough plays of a short sound to outlast the test.
constexpr int MANY_LOOPS = 100'000;

// SDL reads the variable when it opens its audio, so it is set before the mixer is made. It stays
// set for the process, and so each test names its driver.
std::shared_ptr<Mixer> mixerOn(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    return std::make_shared<Mixer>();
}

TEST(DesktopSound, BothPathsPlayAndAnOldHandleStopsNothingElse) {
    TestRun run;
    const auto mixer = mixerOn("dummy");
    const Sound pick = mixer->load("sounds/Pick.wav");
    run.settle();

    const SoundChannel first = mixer->play(pick, MANY_LOOPS);
    EXPECT_TRUE(mixer->isPlaying(first));
    mixer->stop(first);

    SoundExtension extension(mixer);
    // The extension takes a bare name, where the mixer takes a path with folder and ending.
    const Value handle = extension.call("playSound", {"Button", MANY_LOOPS});
    const SoundChannel second = *fromValue<SoundChannel>(handle);
    // `first` was stopped before; stopping it again must not reach the sound that started after
    // it.
    mixer->stop(first);
    EXPECT_TRUE(mixer->isPlaying(second));
    extension.call("stopSound", {handle});
    EXPECT_FALSE(mixer->isPlaying(second));
    // A sound that is not there gives 0, the value of `SoundChannel::None`, and not null.
    EXPECT_EQ(extension.call("playSound", {"Missing", 1}), Value(0));
}

TEST(DesktopSound, ASongChosenBeforeTheDeviceIsOpenPlaysUntilAnotherIsChosen) {
    // The header of a shipped sound, and then 8 MiB of silence: enough to outlast the test.
    constexpr int WAVE_DATA_SIZE_AT = 40;
    const TempFolder music;
    const Bytes pick = readFile(buildPath("assets/sounds/Pick.wav"));
    std::string song(pick.begin(), pick.begin() + WAVE_DATA_SIZE_AT);
    // The size is stored with its lowest byte first, so 00 00 80 00 is 0x800000, the count of zero
    // bytes that follow. The length 4 is given because the text would otherwise end at its first
    // zero.
    song += std::string("\0\0\x80\0", 4) + std::string(0x800000, '\0');
    music.write("long.wav", song);

    TestRun run;
    const auto mixer = mixerOn("dummy");
    // Comes before `settle`, so the mixer has to remember the song until the device is open.
    mixer->playSong(music / "long.wav");
    run.settle();
    EXPECT_TRUE(mixer->isSongPlaying());

    // A choice that cannot be played still ends the song before it, and at once, without another
    // `settle`.
    mixer->playSong(music / "missing.ogg");
    EXPECT_FALSE(mixer->isSongPlaying());
    EXPECT_NE(run.log().find("Cannot play"), std::string::npos);
}

TEST(DesktopSound, InTheBackgroundTheDeviceClosesOnceNothingPlays) {
    TestRun run;
    const auto mixer = mixerOn("dummy");
    const Sound pick = mixer->load("sounds/Pick.wav");
    run.settle();
    const SoundChannel playing = mixer->play(pick, MANY_LOOPS);

    mixer->setInBackground(true);
    run.wait(1s);
    // A sound that still plays keeps the device open in the background.
    EXPECT_TRUE(mixer->isPlaying(playing));
    mixer->stop(playing);
    run.wait(1s);
    // With the device closed, a play gives no channel.
    EXPECT_EQ(mixer->play(pick, 1), SoundChannel::None);
    // No timer may remain, since it would go on waking the loop in the background.
    EXPECT_EQ(eventLoop().timeToNextTimer(), std::nullopt);

    mixer->setInBackground(false);
    run.settle();
    EXPECT_TRUE(mixer->isPlaying(mixer->play(pick, MANY_LOOPS)));
}

TEST(DesktopSound, WithoutADeviceAllIsSilent) {
    TestRun run;
    const auto mixer = mixerOn("none");
    const Sound pick = mixer->load("sounds/Pick.wav");
    // Asked both before the opening has settled and after it has failed; either way the answer is
    // `None`.
    EXPECT_EQ(mixer->play(pick, 1), SoundChannel::None);
    run.settle();
    EXPECT_EQ(mixer->play(pick, 1), SoundChannel::None);
    EXPECT_THAT(run.log(), HasSubstr("without sound"));
}

struct DesktopRating : testing::Test {
    // Stands for the player on both sides: it presses the button labelled `answer` and writes down
    // each dialog and each opened address in `seen`. An `answer` that matches no label presses
    // nothing.
    struct Player : NativeAlert, Browser {
        void show(const std::string&, const std::string&, std::vector<Button> buttons) override {
            seen += "asked ";
            for (const Button& button : buttons) {
                if (button.label == answer && button.action) button.action();
            }
        }
        void open(const std::string& address) override { seen += address; }

        std::string answer;
        std::string seen;
    };

    /// What the player sees in a launch `day` days after the first.
    std::string launch(int day, const std::string& answer,
                       const std::string& store = "https://127.0.0.1/store") {
        // A new run on the same folder acts as a restart of the application, which keeps nothing
        // but its files.
        TestRun run({.dataFolder = data.path()});
        run.skip(std::chrono::days(day));
        FakeNetwork::install();
        const auto player = std::make_shared<Player>();
        player->answer = answer;
        run.runtime().provide<NativeAlert>(player);
        run.runtime().provide<Browser>(player);

        RatingExtension rating(store);
        // Set anew in each launch, before `applicationLaunched`, so that the prompt is due from
        // the third launch on.
        rating.call("setProperty", {"usesUntilPrompt", 3});
        rating.call("applicationLaunched", {});
        run.wait(100ms);
        return player->seen;
    }

    // Made anew for each test, so that no test sees the launches of another.
    TempFolder data;
};

TEST_F(DesktopRating, AsksAfterEnoughDaysAndLaunchesUntilThePlayerHasRated) {
    EXPECT_EQ(launch(0, "Rate"), "");
    EXPECT_EQ(launch(8, "Rate"), "");
    // The third launch. The second was on the same day and stayed silent, so the days alone are
    // not enough.
    EXPECT_EQ(launch(8, "Later"), "asked ");
    // "Later" puts the question off: a day after it there is silence, and four days after it the
    // dialog returns.
    EXPECT_EQ(launch(9, "Rate"), "");
    EXPECT_EQ(launch(12, "Rate"), "asked https://127.0.0.1/store");
    EXPECT_EQ(launch(30, "Rate"), "");
}

TEST_F(DesktopRating, NeverAsksWithoutAStoreOrAfterANo) {
    // Three launches are enough uses, but two days are too few.
    for (const int day : {0, 1, 2}) EXPECT_EQ(launch(day, "No"), "");
    EXPECT_EQ(launch(8, "No", ""), "");
    // The same day with a store does ask, so the silence before it came from the empty address.
    EXPECT_EQ(launch(8, "No"), "asked ");
    EXPECT_EQ(launch(30, "Rate"), "");
}

}  // namespace
}  // namespace test
