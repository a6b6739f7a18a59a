#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/owner.h"
#include "platform/services/sound_playback.h"

struct Mix_Chunk;

namespace desktop {

/// Plays sounds on the computer's audio device. The device is opened in the background when the first
/// sound is loaded; until then, and where there is no device, everything is silent.
class Mixer final : public platform::SoundPlayback, public platform::Owner {
public:
    Mixer();
    ~Mixer() override;

    /// Provides the run's sound playback and installs the sound extension, both on one mixer.
    static void install();

    platform::Sound load(std::string_view file) override;
    platform::SoundChannel play(platform::Sound sound, int loops) override;
    void stop(platform::SoundChannel channel) override;

    void setPaused(platform::SoundChannel channel, bool paused);
    /// From 0 to 1.
    void setVolume(platform::SoundChannel channel, double volume);
    bool isPlaying(platform::SoundChannel channel) const;

    /// Streams an audio file from anywhere, once, in place of the song before it.
    void playSong(const std::string& path);
    bool isSongPlaying() const;

    /// An open device mixes silence all the time. So in the background it is closed once nothing plays any
    /// more, and in the foreground it is opened again.
    void setInBackground(bool inBackground);

private:
    static constexpr std::size_t VOICE_COUNT = 8;

    class Device;

    struct Clip {
        std::string file;
        std::shared_ptr<Mix_Chunk> samples;
    };

    void openDevice();
    void closeOnceSilent();
    void startSong();
    void decode(Clip& clip) const;
    /// Calls `action` with the voice that `channel` plays on, unless a later play has taken it.
    void withVoice(platform::SoundChannel channel, const std::function<void(int voice)>& action) const;

    std::shared_ptr<Device> mDevice;
    bool mOpening = false;
    bool mReady = false;
    platform::Owner mClosing;
    std::vector<Clip> mClips;
    std::string mSongPath;
    std::array<platform::SoundChannel, VOICE_COUNT> mVoices{};
    std::uint32_t mPlayCount = 0;
};

}  // namespace desktop
