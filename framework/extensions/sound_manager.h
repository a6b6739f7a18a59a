#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/kelvane.h"
#include "platform/runtime/events.h"

namespace kelvane {

/// The outcome of the sound extension's media picker.
struct SoundManagerEvent {
    static constexpr EventType<> MEDIAPICKER_SELECT{"mediaPickerDidSelect"};
    static constexpr EventType<> MEDIAPICKER_CANCEL{"mediaPickerDidCancel"};
};

/// Plays sound effects and music under the player's two switches: through the sound extension where it is
/// wanted and present, and otherwise through the runtime's own playback.
class SoundManager {
public:
    /// From the name of a sound to its asset file.
    using Index = std::map<std::string, std::string, std::less<>>;
    using Files = std::vector<std::string>;

    SoundManager() = delete;

    /// Whether to use the extension. It is read once, at the first use.
    static bool SUPPORT;

    static void preloadSound(const Index& sounds);
    /// Only the extension can play a file that has no name.
    static void preloadSound(const Files& sounds);
    static void playSound(std::string_view name, int repeat = -1);
    static void stopSound(std::string_view name);
    static void stopAllSound();

    static void preloadMusic(const Index& music);
    static void preloadMusic(const Files& music);
    static void playMusic(std::string_view name);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();

    static bool soundEnabled();
    static void setSoundEnabled(bool enabled);
    static bool musicEnabled();
    static void setMusicEnabled(bool enabled);

    /// Only the extension has volumes; without it they read as 0.
    static double soundVolume();
    static void setSoundVolume(double volume);
    static double musicVolume();
    static void setMusicVolume(double volume);

    static void openMediaPicker();
    /// Each replaces the listener set before; an empty one only removes it.
    static void setMediaPickerDidSelect(Callback listener);
    static void setMediaPickerDidCancel(Callback listener);
};

}  // namespace kelvane
