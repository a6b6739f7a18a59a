#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

enum class Sound : std::uint32_t { None };
/// One play of a sound. It is never used again for another, so it may be stopped after it has ended.
enum class SoundChannel : std::uint32_t { None };

/// The runtime's own playback of the sounds that ship with the application.
class SoundPlayback {
public:
    virtual ~SoundPlayback() = default;

    /// Prepares an asset file for playing. One that cannot be read stays silent.
    virtual Sound load(std::string_view file) = 0;
    /// Plays `sound` from its start, `loops` times but at least once.
    virtual SoundChannel play(Sound sound, int loops) = 0;
    virtual void stop(SoundChannel channel) = 0;
};

}  // namespace platform
