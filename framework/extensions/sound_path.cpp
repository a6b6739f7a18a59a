/*
 * Implements two ways to play. One sends requests to the extension and keeps here only the file
 * names and play handles. The other loads the sounds through the playback service and tracks one
 * channel per sound name and one for music. In both, a preload replaces the earlier index, and
 * play requests look names up in it.
 */
#include "framework/extensions/sound_path.h"

#include "platform/runtime/runtime.h"
#include "platform/services/sound_playback.h"

namespace kelvane {

namespace {

using Index = SoundManager::Index;

constexpr int MUSIC_LOOPS = 9999;

// The context is held by reference and must outlive this path.
class ExtensionPath final : public SoundPath {
public:
    explicit ExtensionPath(ExtensionContext& context) : mContext(context) {}

    void preloadSound(const Index& sounds) override {
        mSoundObjectIndex = sounds;
        mContext.call("preloadSound", {filesOf(sounds)});
    }

    void playSound(const std::string& name, int repeat) override {
        mSoundIndexDictionary[name] = mContext.call("playSound", {fileOf(name, mSoundObjectIndex), repeat});
    }

    void stopSound(const std::string& name) override {
        const auto found = mSoundIndexDictionary.find(name);
        // Only a truthy answer from playSound counts as a handle to stop.
        if (found != mSoundIndexDictionary.end() && found->second.truthy()) {
            mContext.call("stopSound", {found->second});
        }
    }

    void stopAllSound() override {
        // stopSound leaves the entries in place, so the map does not change under this loop.
        for (const auto& [name, handle] : mSoundIndexDictionary) stopSound(name);
    }

    void preloadMusic(const Index& music) override {
        mMusicObjectIndex = music;
        mContext.call("preloadMusic", {filesOf(music)});
    }

    void playMusic(const std::string& name, bool audible) override {
        if (audible) mContext.call("playMusic", {fileOf(name, mMusicObjectIndex)});
    }

    void stopMusic() override { mContext.call("stopMusic", {}); }
    void pauseMusic() override { mContext.call("pauseMusic", {}); }
    void resumeMusic() override { mContext.call("resumeMusic", {}); }

private:
    static Value filesOf(const Index& index) {
        Value::Array files;
        for (const auto& [name, file] : index) files.emplace_back(file);
        return files;
    }

    static std::string fileOf(const std::string& name, const Index& index) {
        // A name without an entry is taken as the file itself.
        return index.contains(name) ? index.at(name) : name;
    }

    ExtensionContext& mContext;
    Index mSoundObjectIndex;
    Index mMusicObjectIndex;
    /// The newest play handle of each name.
    Value::Members mSoundIndexDictionary;
};

/// On a host without playback nothing is ever loaded, and so nothing is played.
class RuntimePath final : public SoundPath {
public:
    void preloadSound(const Index& sounds) override { mSoundObjectIndex = load(sounds); }

    void playSound(const std::string& name, int repeat) override {
        // This also keeps a null mPlayback from being used: without the service, load returns an
        // empty map.
        if (!mSoundObjectIndex.contains(name)) return;
        // Overwriting the entry of a channel that still plays would put it beyond the reach of
        // stopSound, so a name has at most one channel.
        stopSound(name);
        mSoundIndexDictionary[name] = mPlayback->play(mSoundObjectIndex.at(name), repeat);
    }

    void stopSound(const std::string& name) override {
        // extract takes the entry out and hands it over in one step; for a name without a channel
        // the node is empty and nothing is stopped.
        if (const auto playing = mSoundIndexDictionary.extract(name)) mPlayback->stop(playing.mapped());
    }

    void stopAllSound() override {
        for (const auto& [name, channel] : std::exchange(mSoundIndexDictionary, {})) mPlayback->stop(channel);
    }

    void preloadMusic(const Index& music) override { mMusicObjectIndex = load(music); }

    void playMusic(const std::string& name, bool audible) override {
        // Noted even when not audible, so that a later resume can start this music.
        mCurrentMusicName = name;
        if (audible) resumeMusic();
    }

    void stopMusic() override {
        // Unlike a pause, a stop also drops the name that resumeMusic looks up.
        pauseMusic();
        mCurrentMusicName.clear();
    }

    void pauseMusic() override {
        const SoundChannel channel = std::exchange(mCurrentMusicChannel, SoundChannel::None);
        if (channel != SoundChannel::None) mPlayback->stop(channel);
    }

    void resumeMusic() override {
        if (!mMusicObjectIndex.contains(mCurrentMusicName)) return;
        // Ends the current channel first, so that resuming twice does not play the music over
        // itself. No position is kept: the track is played anew.
        pauseMusic();
        mCurrentMusicChannel = mPlayback->play(mMusicObjectIndex.at(mCurrentMusicName), MUSIC_LOOPS);
    }

private:
    using Sounds = std::map<std::string, Sound>;

    Sounds load(const Index& index) const {
        Sounds sounds;
        if (!mPlayback) return sounds;
        for (const auto& [name, file] : index) sounds[name] = mPlayback->load(file);
        return sounds;
    }

    SoundPlayback* mPlayback = findService<SoundPlayback>();
    Sounds mSoundObjectIndex;
    Sounds mMusicObjectIndex;
    std::map<std::string, SoundChannel> mSoundIndexDictionary;
    std::string mCurrentMusicName;
    SoundChannel mCurrentMusicChannel = SoundChannel::None;
};

}  // namespace

std::unique_ptr<SoundPath> SoundPath::throughExtension(ExtensionContext& context) {
    return std::make_unique<ExtensionPath>(context);
}

std::unique_ptr<SoundPath> SoundPath::throughRuntime() {
    return std::make_unique<RuntimePath>();
}

}  // namespace kelvane
