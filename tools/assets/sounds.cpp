#include "tools/assets/sounds.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SAMPLE_BYTES = 2;

/// A struck note that glides to its pitch and dies away. Times are in seconds, pitches in hertz.
struct Note {
    double startPitch;
    double pitch;
    double glide;
    double length;
    /// The strength of the octave above, which makes the note brighter.
    double overtone;
    double volume;
};

/// A drop of water, rising to E5.
constexpr Note PICK{
    .startPitch = 440, .pitch = 659.3, .glide = 0.015, .length = 0.18, .overtone = 0.15, .volume = 0.35};
/// A knock on wood, falling to A4.
constexpr Note BUTTON{
    .startPitch = 740, .pitch = 440, .glide = 0.006, .length = 0.08, .overtone = 0.3, .volume = 0.35};

std::vector<std::int16_t> synthesise(const Note& note) {
    constexpr double ATTACK = 0.003;
    constexpr double DECAY_POWER = 4;

    std::vector<std::int16_t> samples(std::lround(note.length * SAMPLE_RATE));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double pitch = std::lerp(note.pitch, note.startPitch, std::exp(-time / note.glide));
        phase += 2 * std::numbers::pi * pitch / SAMPLE_RATE;

        // The envelope starts and ends at zero, so neither end clicks.
        const double envelope = std::min(time / ATTACK, 1.0) * std::pow(1 - time / note.length, DECAY_POWER);
        const double wave = (std::sin(phase) + note.overtone * std::sin(2 * phase)) / (1 + note.overtone);
        samples[i] = static_cast<std::int16_t>(std::lround(wave * envelope * note.volume * INT16_MAX));
    }
    return samples;
}

std::string littleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string chunk(const char* tag, const std::string& content) {
    return tag + littleEndian(content.size(), 4) + content;
}

void writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    constexpr int PCM = 1;
    constexpr int CHANNELS = 1;
    const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) +
                               littleEndian(SAMPLE_RATE, 4) + littleEndian(SAMPLE_RATE * SAMPLE_BYTES, 4) +
                               littleEndian(SAMPLE_BYTES, 2) + littleEndian(8 * SAMPLE_BYTES, 2);
    std::string data;
    for (const std::int16_t sample : samples) data += littleEndian(sample, SAMPLE_BYTES);

    std::ofstream file(path, std::ios::binary);
    file << chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data)) << std::flush;
    if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

void writeSounds(const std::string& folder) {
    writeWav(folder + "/Pick.wav", synthesise(PICK));
    writeWav(folder + "/Button.wav", synthesise(BUTTON));
}

}  // namespace assets
