#pragma once

#include <cstdint>

namespace kelvane {

/// Arithmetic on 0xRRGGBB colours. A percentage is held to 0 to 100, and not-a-number counts as 0.
class ColorUtil {
public:
    struct Rgb {
        std::uint32_t r = 0;
        std::uint32_t g = 0;
        std::uint32_t b = 0;
    };

    static std::uint32_t brightenColor(std::uint32_t hexColor, double percent);
    static std::uint32_t darkenColor(std::uint32_t hexColor, double percent);

    static constexpr std::uint32_t rgbToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
        return r << 16 | g << 8 | b;
    }

    static constexpr Rgb hexToRgb(std::uint32_t hex) {
        return {hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF};
    }

    /// The largest channel, from 0 to 1.
    static double brightness(std::uint32_t hex);
};

}  // namespace kelvane
