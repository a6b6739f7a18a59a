#pragma once

#include "framework/extensions/sound_manager.h"
#include "platform/services/native_extension.h"

namespace kelvane {

/// One of the two ways in which `SoundManager` makes itself heard. A path knows nothing of the switches.
class SoundPath {
public:
    static std::unique_ptr<SoundPath> throughExtension(ExtensionContext& context);
    static std::unique_ptr<SoundPath> throughRuntime();

    virtual ~SoundPath() = default;

    virtual void preloadSound(const SoundManager::Index& sounds) = 0;
    virtual void playSound(const std::string& name, int repeat) = 0;
    virtual void stopSound(const std::string& name) = 0;
    virtual void stopAllSound() = 0;

    virtual void preloadMusic(const SoundManager::Index& music) = 0;
    /// Makes `name` the current music, and plays it when it is `audible`.
    virtual void playMusic(const std::string& name, bool audible) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

}  // namespace kelvane
