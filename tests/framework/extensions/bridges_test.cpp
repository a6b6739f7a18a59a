/*
 * Tests the sound and rating bridges against recorders that write each call down as text. Sound
 * can travel two ways, through a native extension or through the runtime's own playback, and the
 * fixture installs a recorder for both so that a test can also show that the other way stayed
 * unused. Answers given by the recorder flow back into the bridges, which is how handles and
 * property values are checked.
 */
#include <gmock/gmock.h>

#include "framework/extensions/rating.h"
#include "framework/extensions/sound_manager.h"
#include "framework/utils/string_util.h"
#include "platform/services/native_extension.h"
#include "platform/services/sound_playback.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using namespace kelvane;
using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingExtension : ExtensionContext {
    static std::shared_ptr<RecordingExtension> installAs(std::string_view id) {
        auto extension = std::make_shared<RecordingExtension>();
        // The factory hands out the very object the test holds, so calls made through the bridge
        // can be read from it.
        install(id, [extension](std::string_view) { return extension; });
        return extension;
    }

    Value call(std::string_view function, const Value::Array& arguments) override {
        // Yields entries such as "playSound(Unknown,2)", with the arguments joined by commas.
        calls.push_back(std::string(function) + "(" + toText(arguments) + ")");
        return answer;
    }

    std::vector<std::string> calls;
    Value answer;
};

struct RecordingPlayback : SoundPlayback {
    Sound load(std::string_view file) override {
        files.emplace_back(file);
        // Handles are positions counted from 1: the first file gets 1, and `play` subtracts 1 to
        // find its name again.
        return static_cast<Sound>(files.size());
    }

    SoundChannel play(Sound sound, int loops) override {
        calls.push_back("play " + files.at(static_cast<std::size_t>(sound) - 1) + " " +
                        std::to_string(loops));
        // Channels are numbered by play across all sounds, so "stop 3" ends the third one started.
        return SoundChannel{++playCount};
    }

    void stop(SoundChannel channel) override {
        calls.push_back("stop " + std::to_string(static_cast<int>(channel)));
    }

    std::vector<std::string> files;
    std::vector<std::string> calls;
    std::uint32_t playCount = 0;
};

struct SoundBridge : testing::Test {
    // Members are built before this body runs, so `run` and `playback` are ready to be joined
    // here.
    SoundBridge() { run.runtime().provide<SoundPlayback>(playback); }

    TestRun run;
    std::shared_ptr<RecordingPlayback> playback = std::make_shared<RecordingPlayback>();
    std::shared_ptr<RecordingExtension> extension = RecordingExtension::installAs(SOUND_EXTENSION);
};

TEST_F(SoundBridge, TheExtensionGetsFilesAndItsOwnHandles) {
    SoundManager::preloadSound(
        SoundManager::Index{{"Pick", "pick.wav"}, {"Win", "win.wav"}, {"Zap", "zap.wav"}});
    // Cleared after the first call, this no longer matters: everything below still goes to the
    // extension. The tests that clear it beforehand get the runtime path.
    SoundManager::SUPPORT = false;
    SoundManager::playSound("Unknown", 2);
    // From here on each call answers 7. "Pick" keeps it as its handle, which comes back in
    // "stopSound(7)".
    extension->answer = 7;
    SoundManager::playSound("Pick");
    SoundManager::setSoundEnabled(false);
    // Repeating the same setting makes no further call, and playing while sound is off makes none
    // either.
    SoundManager::setSoundEnabled(false);
    SoundManager::playSound("Pick");
    SoundManager::setMusicEnabled(false);
    // No play call follows while music is off; switching it on again leads to "resumeMusic()".
    SoundManager::playMusic("Theme");
    SoundManager::setMusicEnabled(true);

    EXPECT_THAT(
        extension->calls,
        ElementsAre("preloadSound(pick.wav,win.wav,zap.wav)", "playSound(Unknown,2)",
                    "playSound(pick.wav,-1)", "setSoundEnabled(false)", "stopSound(7)",
                    "setMusicEnabled(false)", "pauseMusic()", "setMusicEnabled(true)", "resumeMusic()"));
    EXPECT_THAT(playback->calls, IsEmpty());
}

TEST_F(SoundBridge, OnTheRuntimePathASoundRestartsAndTheSwitchStopsAll) {
    SoundManager::SUPPORT = false;
    SoundManager::preloadSound(SoundManager::Index{{"Pick", "pick"}, {"Button", "button"}});
    SoundManager::preloadSound(SoundManager::Files{"Listed"});
    // "Pick" starts on channel 1, and its repeat stops 1 and takes 2. "Listed" leaves no play
    // entry, so "Button" gets 3. Switching sound off then stops 3 and 2, and switching it on
    // restarts nothing.
    for (const char* name : {"Pick", "Pick", "Listed", "Button"}) SoundManager::playSound(name);
    SoundManager::setSoundEnabled(false);
    SoundManager::playSound("Pick");
    SoundManager::setSoundEnabled(true);

    EXPECT_THAT(playback->calls,
                ElementsAre("play pick -1", "stop 1", "play pick -1", "play button -1", "stop 3", "stop 2"));
    EXPECT_THAT(extension->calls, IsEmpty());
}

TEST_F(SoundBridge, OnTheRuntimePathMusicResumesFromItsStartUntilItIsStopped) {
    SoundManager::SUPPORT = false;
    SoundManager::preloadMusic(SoundManager::Index{{"Theme", "theme"}});
    SoundManager::setMusicEnabled(false);
    // The theme is remembered though nothing plays yet, and enabling music starts it.
    SoundManager::playMusic("Theme");
    EXPECT_THAT(playback->calls, IsEmpty());

    SoundManager::setMusicEnabled(true);
    SoundManager::pauseMusic();
    SoundManager::resumeMusic();
    SoundManager::stopMusic();
    // After a stop there is nothing to resume, so no third play appears.
    SoundManager::resumeMusic();
    EXPECT_THAT(playback->calls, ElementsAre("play theme 9999", "stop 1", "play theme 9999", "stop 2"));
}

TEST_F(SoundBridge, ThePickerHasOneListenerForEachOutcome) {
    std::string heard;
    const auto select = [&] {
        extension->dispatchEvent(ExtensionContext::STATUS, {"mediaPickerDidSelect", ""});
    };
    SoundManager::setMediaPickerDidCancel([&] { heard += "cancel"; });
    SoundManager::setMediaPickerDidSelect([&] { heard += "first"; });
    // Replaces the first listener instead of joining it; setting an empty function below removes
    // it, so the second event goes unheard.
    SoundManager::setMediaPickerDidSelect([&] { heard += "second"; });
    select();
    SoundManager::setMediaPickerDidSelect({});
    select();
    EXPECT_EQ(heard, "second");
}

TEST(RatingBridge, IsSilentWithoutTheExtension) {
    TestRun run;
    Rating::promptForRating();
    // Without the extension the value is not kept: reading it back does not give "Game".
    Rating::applicationName.set("Game");
    EXPECT_FALSE(Rating::shouldPromptForRating());
    EXPECT_EQ(Rating::applicationName.get(), "");
}

TEST(RatingBridge, PropertyCallsAreTypedOnlyOnIos) {
    const auto callsOn = [](const char* os) {
        RuntimeSettings settings;
        settings.capabilities.os = os;
        // Each system needs its own run, because the settings are passed in when the run is built.
        TestRun run(settings);
        const auto extension = RecordingExtension::installAs(RATING_EXTENSION);
        // The same 3 answers every call, so `isKindle` also receives a number and must read it as
        // false.
        extension->answer = 3;
        Rating::applicationName.set("Game");
        EXPECT_EQ(Rating::usesCount.get(), 3);
        EXPECT_FALSE(Rating::isKindle.get());
        return extension->calls;
    };
    EXPECT_THAT(callsOn("Linux"), ElementsAre("setProperty(applicationName,Game)", "getProperty(usesCount)",
                                              "getProperty(isKindle)"));
    EXPECT_THAT(callsOn("iPhone OS 6"),
                ElementsAre("setPropertyString(applicationName,Game)", "getPropertyNumber(usesCount)",
                            "getPropertyBool(isKindle)"));
}

}  // namespace
}  // namespace test
