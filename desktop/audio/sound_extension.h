#pragma once

#include "desktop/audio/mixer.h"
#include "platform/services/native_extension.h"

namespace desktop {

/// The desktop half of the sound extension. A bare name such as "Pick" means "sounds/Pick.wav". The bridge
/// keeps the two switches itself, and there is no media library, so the picker is cancelled at once.
class SoundExtension final : public platform::ExtensionContext {
public:
    explicit SoundExtension(std::shared_ptr<Mixer> mixer) : mMixer(std::move(mixer)) {}

    platform::Value call(std::string_view function, const platform::Value::Array& arguments) override;

private:
    platform::Sound load(const platform::Value& file);
    platform::SoundChannel play(const platform::Value& file, int loops, double volume);
    platform::Value callMusic(std::string_view function, const platform::Value& argument);

    std::shared_ptr<Mixer> mMixer;
    platform::SoundChannel mMusic = platform::SoundChannel::None;
    double mSoundVolume = 1;
    double mMusicVolume = 1;
};

}  // namespace desktop
