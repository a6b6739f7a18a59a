/*
 * Plays short clips on a fixed set of voices and one streamed song through SDL_mixer, whose
 * functions are looked up at run time. The first load or song starts opening the device in the
 * background; clips and a song asked for meanwhile are only remembered, and the callback on
 * completion decodes and starts them. Callers hold numbers instead of pointers: a clip's number
 * outlives the device, while a channel's number lapses once its voice is reused. In the background
 * the device is closed after the last sound, and the remembered clips are decoded again at the
 * next opening.
 */
#include "desktop/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "desktop/audio/sound_extension.h"
#include "platform/display/native_stage.h"
#include "platform/runtime/files.h"
#include "platform/runtime/library.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace desktop {

using namespace platform;

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 12 ms, so that a click is heard with its touch.
constexpr int BUFFER_SAMPLES = 512;
constexpr int ANY_FREE_VOICE = -1;
constexpr int ALL_VOICES = -1;
constexpr Milliseconds SILENCE_CHECK_INTERVAL = 500ms;

/// Opened with the sound device, on its thread; with the decoders that it brings, it would otherwise hold up
/// the start of every run.
const Library& mixerLibrary() {
    static const Library library("libSDL2_mixer-2.0.so.0");
    return library;
}

// Each member is the library's function of the same name with "Mix_" before it.
#define VANTREL_MIX(name) name(find<decltype(::Mix_##name)>("Mix_" #name))

/// The functions of the library that the mixer uses.
struct Mix : FunctionTable {
    explicit Mix(const Library& library)
        : FunctionTable(library),
          VANTREL_MIX(OpenAudio),
          VANTREL_MIX(CloseAudio),
          VANTREL_MIX(AllocateChannels),
          VANTREL_MIX(LoadWAV),
          VANTREL_MIX(FreeChunk),
          VANTREL_MIX(LoadMUS),
          VANTREL_MIX(FreeMusic),
          VANTREL_MIX(PlayChannel),
          VANTREL_MIX(PlayMusic),
          VANTREL_MIX(PlayingMusic),
          VANTREL_MIX(Playing),
          VANTREL_MIX(Paused),
          VANTREL_MIX(Pause),
          VANTREL_MIX(Resume),
          VANTREL_MIX(HaltChannel),
          VANTREL_MIX(Volume) {}

    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV) LoadWAV;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_LoadMUS) LoadMUS;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Paused) Paused;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Volume) Volume;
};

#undef VANTREL_MIX

/// Only once the library has settled.
const Mix& mix() {
    static const Mix functions(mixerLibrary());
    return functions;
}

struct FreeMusic {
    void operator()(Mix_Music* music) const { mix().FreeMusic(music); }
};

}  // namespace

// Shared by the mixer and the background task that opens it, so it stays valid for the task even
// if the mixer lets go of it first.
class Mixer::Device {
public:
    ~Device() {
        // The song must be freed while the library's audio is still open, and the subsystem is
        // left last.
        song.reset();
        if (isOpen) mix().CloseAudio();
        if (mStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A sound server may take seconds to answer.
    void open() {
        mixerLibrary().waitUntilOpen();
        if (!mix().error().empty()) {
            error = "the sound library cannot be used: " + mix().error();
            return;
        }
        mStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        isOpen = mStarted && mix().OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0;
        if (isOpen) {
            // As many channels as mVoices has slots, so a voice number from PlayChannel is a valid
            // index there.
            mix().AllocateChannels(VOICE_COUNT);
        } else {
            // SDL keeps its error text per thread, so it is copied here, before the cleanup below
            // and for the other thread to report.
            error = SDL_GetError();
        }
        SDL_TLSCleanup();  // SDL frees what it keeps for a thread only when the thread is its own.
    }

    bool isOpen = false;
    std::string error;
    std::unique_ptr<Mix_Music, FreeMusic> song;

private:
    bool mStarted = false;
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::install() {
    const auto mixer = std::make_shared<Mixer>();
    Runtime::current().provide<SoundPlayback>(mixer);
    ExtensionContext::install(SOUND_EXTENSION,
                              [mixer](std::string_view) { return std::make_shared<SoundExtension>(mixer); });
    // One handler serves both events, because it asks the stage for its state.
    for (const EventType<>* change : {&ACTIVATE, &DEACTIVATE})
        mixer->listen(nativeStage(), *change,
                      [&self = *mixer] { self.setInBackground(!nativeStage().active()); });
}

// The number is the clip's place plus one: the third file gets 3, and asking for it again gives 3
// again. Clips are not erased or reordered, or numbers already given out would point to other
// files.
Sound Mixer::load(std::string_view file) {
    if (!mDevice) openDevice();
    auto clip =
        std::find_if(mClips.begin(), mClips.end(), [&](const Clip& held) { return held.file == file; });
    if (clip == mClips.end()) {
        clip = mClips.insert(clip, {std::string(file), nullptr});
        if (mReady) decode(*clip);
    }
    return static_cast<Sound>(clip - mClips.begin() + 1);
}

SoundChannel Mixer::play(Sound sound, int loops) {
    if (sound == Sound::None) return SoundChannel::None;
    const Clip& clip = mClips.at(static_cast<std::size_t>(sound) - 1);
    if (!clip.samples) return SoundChannel::None;

    // SDL_mixer counts the repeats after the first playing: 3 loops become 2, and 0 or less still
    // plays once.
    const int voice = mix().PlayChannel(ANY_FREE_VOICE, clip.samples.get(), std::max(loops, 1) - 1);
    if (voice < 0) return SoundChannel::None;
    // A voice keeps the volume of the sound before it.
    mix().Volume(voice, MIX_MAX_VOLUME);
    // Every play gets a new number, which overwrites the voice's old one. If play 1 ended on voice
    // 0 and play 9 takes that voice, stopping channel 1 finds nothing and leaves play 9 alone.
    return mVoices.at(static_cast<std::size_t>(voice)) = SoundChannel{++mPlayCount};
}

void Mixer::stop(SoundChannel channel) {
    withVoice(channel, mix().HaltChannel);
}

void Mixer::setPaused(SoundChannel channel, bool paused) {
    withVoice(channel, paused ? mix().Pause : mix().Resume);
}

void Mixer::setVolume(SoundChannel channel, double volume) {
    withVoice(channel, [&](int voice) { mix().Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME)); });
}

// Mix_Playing also counts paused voices, hence the second test.
bool Mixer::isPlaying(SoundChannel channel) const {
    bool playing = false;
    withVoice(channel, [&](int voice) { playing = mix().Playing(voice) && !mix().Paused(voice); });
    return playing;
}

void Mixer::playSong(const std::string& path) {
    if (!mDevice) openDevice();
    mSongPath = path;
    if (mReady) startSong();
}

bool Mixer::isSongPlaying() const {
    return mReady && mix().PlayingMusic();
}

void Mixer::setInBackground(bool inBackground) {
    mClosing.renew();
    if (inBackground) return closeOnceSilent();
    // Nothing is opened for a run that has not loaded a clip.
    if (!mDevice && !mClips.empty()) openDevice();
}

// Checks again every half second while the device is opening, because the callback of openDevice()
// still needs mDevice. A paused voice counts as playing and so keeps the device open.
void Mixer::closeOnceSilent() {
    if (mOpening || isSongPlaying() || (mReady && mix().Playing(ALL_VOICES) > 0)) {
        setTimeout(mClosing, SILENCE_CHECK_INTERVAL, [this] { closeOnceSilent(); });
        return;
    }
    // Samples are freed before the device closes, but the file names stay for the next opening.
    // The song's path is cleared, or the finished song would start again then.
    for (Clip& clip : mClips) clip.samples = nullptr;
    mSongPath.clear();
    mVoices = {};
    mReady = false;
    mDevice = nullptr;
}

void Mixer::startSong() {
    mDevice->song.reset(mix().LoadMUS(mSongPath.c_str()));
    // Unlike PlayChannel's count, this 1 is the number of playings.
    if (!mDevice->song || mix().PlayMusic(mDevice->song.get(), 1) != 0) {
        trace("[Sound] Cannot play " + mSongPath + ": " + SDL_GetError());
    }
}

// Callers make sure that there is no device yet. After a failure mDevice stays set, so later loads
// do not try again; going to the background clears it, and the return to the foreground makes a
// new attempt.
void Mixer::openDevice() {
    mDevice = std::make_shared<Device>();
    mOpening = true;
    const auto opened = [this] {
        mOpening = false;
        mReady = mDevice->isOpen;
        if (!mReady) return trace("[Sound] Playing without sound: " + mDevice->error);
        for (Clip& clip : mClips) decode(clip);
        if (!mSongPath.empty()) startSong();
    };
    eventLoop().runInBackground(
        *this, [device = mDevice] { device->open(); }, opened);
}

// Needs an open device, since LoadWAV converts to its format. On failure the samples stay null and
// play() returns None for the clip.
void Mixer::decode(Clip& clip) const {
    try {
        if (Mix_Chunk* samples = mix().LoadWAV(assetPath(clip.file).c_str())) {
            clip.samples = {samples, mix().FreeChunk};
        } else {
            trace("[Sound] Cannot read " + clip.file + ": " + SDL_GetError());
        }
    } catch (const FileError& error) {
        trace(std::string("[Sound] ") + error.what());
    }
}

void Mixer::withVoice(SoundChannel channel, const std::function<void(int)>& action) const {
    const auto voice = std::find(mVoices.begin(), mVoices.end(), channel);
    // None is ruled out by itself, as it could otherwise match a slot that no play has used.
    if (channel != SoundChannel::None && voice != mVoices.end())
        action(static_cast<int>(voice - mVoices.begin()));
}

}  // namespace desktop
