#pragma once

#include <optional>
#include <string>

#include "platform/runtime/events.h"

namespace platform {

/// Lets the player choose a song of the device's music library, and plays it.
class SongPicker : public EventDispatcher {
public:
    struct Choice {
        /// Nothing when the picker was cancelled.
        std::optional<std::string> songId;
    };

    static constexpr EventType<Choice> SONG_CHOSEN{"songChosen"};
    static constexpr EventType<Choice> CANCELLED{"cancelledSongPicker"};

    virtual void pickSong() = 0;
    virtual void playSong(const std::string& songId) = 0;
};

}  // namespace platform
