/*
 * Translates the extension's calls by name into mixer calls. Effects are started and forgotten,
 * while the one piece of music is kept as a channel so that it can be paused, stopped or changed
 * in volume. Names that call() does not know go on to callMusic(), which ignores those it does not
 * know either.
 */
#include "desktop/audio/sound_extension.h"

#include <algorithm>

#include "platform/data/record.h"
#include "platform/runtime/runtime.h"

namespace desktop {

using namespace platform;

namespace {

// A count of playings, so large that music in effect repeats until it is stopped.
constexpr int ENDLESS = std::numeric_limits<int>::max();

// A missing, negative or NaN volume becomes 0, and 2.5 becomes 1.
double volumeOf(const Value& value) {
    const double volume = value.toNumber().value_or(0);
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

}  // namespace

Value SoundExtension::call(std::string_view function, const Value::Array& arguments) {
    const Value given = arguments;
    const Value& first = given.at(0);
    if (function == "playSound") {
        return toValue(play(first, fromValue<int>(given.at(1)).value_or(1), mSoundVolume));
    }
    if (function == "getSoundVolume") return mSoundVolume;

    if (function == "preloadSound" || function == "preloadMusic") {
        for (const Value& file : first.items()) load(file);
    } else if (function == "stopSound") {
        mMixer->stop(fromValue<SoundChannel>(first).value_or(SoundChannel::None));
    } else if (function == "setSoundVolume") {
        // Applies to sounds started later, whereas setMusicVolume also changes the music now
        // playing.
        mSoundVolume = volumeOf(first);
    } else if (function == "openMediaPicker") {
        post(*this, [this] { dispatchEvent(STATUS, {"mediaPickerDidCancel", "status"}); });
    } else {
        return callMusic(function, first);
    }
    return {};
}

Value SoundExtension::callMusic(std::string_view function, const Value& argument) {
    if (function == "getMusicVolume") return mMusicVolume;

    if (function == "playMusic") {
        // The old channel is stopped before its number is replaced, or nothing could stop it any
        // more.
        mMixer->stop(mMusic);
        mMusic = play(argument, ENDLESS, mMusicVolume);
    } else if (function == "stopMusic") {
        mMixer->stop(mMusic);
    } else if (function == "pauseMusic" || function == "resumeMusic") {
        mMixer->setPaused(mMusic, function == "pauseMusic");
    } else if (function == "setMusicVolume") {
        mMusicVolume = volumeOf(argument);
        mMixer->setVolume(mMusic, mMusicVolume);
    }
    return {};
}

Sound SoundExtension::load(const Value& file) {
    const std::string& name = file.text();
    return mMixer->load(name.find('.') == std::string::npos ? "sounds/" + name + ".wav" : name);
}

SoundChannel SoundExtension::play(const Value& file, int loops, double volume) {
    const SoundChannel channel = mMixer->play(load(file), loops);
    // Set after the start, because the mixer starts each voice at full volume.
    mMixer->setVolume(channel, volume);
    return channel;
}

}  // namespace desktop
