/*
 * Puts the player's sound and music switches in front of a playback path that is picked once per
 * run. Named sounds and music go to the path, while bare file lists, volumes and the media picker
 * go straight to the extension and do nothing without it. Status codes from the extension come
 * back as events, to which the picker's listeners are bound.
 */
#include "framework/extensions/sound_manager.h"

#include "framework/extensions/sound_path.h"
#include "platform/data/record.h"
#include "platform/runtime/runtime.h"

namespace kelvane {

bool SoundManager::SUPPORT = true;

namespace {

bool sSoundEnabled = true;
bool sMusicEnabled = true;
const ResetAfterRun RESET{SoundManager::SUPPORT, sSoundEnabled, sMusicEnabled};

/// Made at the first use, which settles the path.
class Instance : public EventDispatcher {
public:
    Instance() {
        if (SoundManager::SUPPORT) mContext = ExtensionContext::create(SOUND_EXTENSION, "SoundManager");
        // The context is null when SUPPORT is false or the extension cannot be created; either way
        // the runtime path serves for the rest of the run.
        mPath = mContext ? SoundPath::throughExtension(*mContext) : SoundPath::throughRuntime();
        if (!mContext) return;
        // The status code itself becomes the event type, so the code mediaPickerDidSelect reaches
        // the listener for MEDIAPICKER_SELECT.
        listen(*mContext, ExtensionContext::STATUS,
               [this](const ExtensionStatus& status) { dispatchEvent(EventType<>{status.code}); });
    }

    SoundPath& path() { return *mPath; }

    /// Does nothing on the runtime path.
    Value call(std::string_view function, const Value::Array& arguments = {}) {
        return mContext ? mContext->call(function, arguments) : Value();
    }

    void replaceListener(const EventType<>& type, Callback listener) {
        removeEventListener(type, *this);
        if (listener) addEventListener(type, *this, std::move(listener));
    }

private:
    // Declared before the path, and so destroyed after it: the extension path holds a reference to
    // this context.
    std::shared_ptr<ExtensionContext> mContext;
    std::unique_ptr<SoundPath> mPath;
};

Instance& instance() {
    return perRun<Instance>();
}

/// Tells whether the switch has changed. An extension that is not in use yet hears nothing of it.
bool setSwitch(bool& current, bool enabled, std::string_view function) {
    if (current == enabled) return false;
    current = enabled;
    if (Instance* inUse = Runtime::current().find<Instance>()) inUse->call(function, {enabled});
    return true;
}

}  // namespace

void SoundManager::preloadSound(const Index& sounds) {
    instance().path().preloadSound(sounds);
}

void SoundManager::preloadSound(const Files& sounds) {
    instance().call("preloadSound", {toValue(sounds)});
}

void SoundManager::playSound(std::string_view name, int repeat) {
    // A sound asked for while the switch is off is dropped, not played later.
    if (sSoundEnabled) instance().path().playSound(std::string(name), repeat);
}

void SoundManager::stopSound(std::string_view name) {
    instance().path().stopSound(std::string(name));
}

void SoundManager::stopAllSound() {
    instance().path().stopAllSound();
}

void SoundManager::preloadMusic(const Index& music) {
    instance().path().preloadMusic(music);
}

void SoundManager::preloadMusic(const Files& music) {
    instance().call("preloadMusic", {toValue(music)});
}

void SoundManager::playMusic(std::string_view name) {
    // The switch is passed on instead of tested here, because the runtime path has to note the
    // name even when silent, for a later resume.
    instance().path().playMusic(std::string(name), sMusicEnabled);
}

void SoundManager::stopMusic() {
    instance().path().stopMusic();
}

void SoundManager::pauseMusic() {
    instance().path().pauseMusic();
}

void SoundManager::resumeMusic() {
    if (sMusicEnabled) instance().path().resumeMusic();
}

bool SoundManager::soundEnabled() {
    return sSoundEnabled;
}

void SoundManager::setSoundEnabled(bool enabled) {
    // Sounds are stopped only when the switch really goes from on to off; turning it on brings
    // none back.
    if (setSwitch(sSoundEnabled, enabled, "setSoundEnabled") && !enabled) stopAllSound();
}

bool SoundManager::musicEnabled() {
    return sMusicEnabled;
}

void SoundManager::setMusicEnabled(bool enabled) {
    // Without a change nothing is done, so setting true twice does not restart the music.
    if (!setSwitch(sMusicEnabled, enabled, "setMusicEnabled")) return;
    if (enabled) {
        // resumeMusic tests the switch, which setSwitch has already turned on.
        resumeMusic();
    } else {
        pauseMusic();
    }
}

double SoundManager::soundVolume() {
    return instance().call("getSoundVolume").toNumber().value_or(0);
}

void SoundManager::setSoundVolume(double volume) {
    instance().call("setSoundVolume", {volume});
}

double SoundManager::musicVolume() {
    return instance().call("getMusicVolume").toNumber().value_or(0);
}

void SoundManager::setMusicVolume(double volume) {
    instance().call("setMusicVolume", {volume});
}

void SoundManager::openMediaPicker() {
    instance().call("openMediaPicker");
}

void SoundManager::setMediaPickerDidSelect(Callback listener) {
    instance().replaceListener(SoundManagerEvent::MEDIAPICKER_SELECT, std::move(listener));
}

void SoundManager::setMediaPickerDidCancel(Callback listener) {
    instance().replaceListener(SoundManagerEvent::MEDIAPICKER_CANCEL, std::move(listener));
}

}  // namespace kelvane
