#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace platform {

/// A small, fast generator (SplitMix64) that gives the same numbers for a seed on every machine.
/// It is not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// Uniform over 0 to `count` - 1.
    template <class Integer>
    Integer below(Integer count) {
        return static_cast<Integer>(uniform() * static_cast<double>(count));
    }

    template <class Sequence>
    void shuffle(Sequence& sequence) {
        for (std::size_t left = std::size(sequence); left > 1; --left) {
            std::swap(sequence[left - 1], sequence[below(left)]);
        }
    }

private:
    std::uint64_t mState;
};

}  // namespace platform
