/*
 * Lightens, darkens and measures colours by splitting them into channels, computing in floating
 * point, then rounding and packing again.
 */
#include "framework/utils/color_util.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

constexpr double FULL_CHANNEL = 255;

// Not-a-number is tested first, since `clamp` does not turn it into a number in range.
double fraction(double percent) {
    return std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0) / 100;
}

// `change` must stay within 0 to 255: packing does not mask, so a larger channel would spill into
// its neighbour.
std::uint32_t changeChannels(std::uint32_t color, auto change) {
    const auto changed = [&](double channel) {
        return static_cast<std::uint32_t>(std::lround(change(channel)));
    };
    const auto [r, g, b] = ColorUtil::hexToRgb(color);
    return ColorUtil::rgbToHex(changed(r), changed(g), changed(b));
}

}  // namespace

std::uint32_t ColorUtil::brightenColor(std::uint32_t hexColor, double percent) {
    // Covers a share of the distance to 255: at 50 percent, 100 becomes 177.5, rounded to 178.
    return changeChannels(hexColor, [&](double c) { return c + (FULL_CHANNEL - c) * fraction(percent); });
}

std::uint32_t ColorUtil::darkenColor(std::uint32_t hexColor, double percent) {
    return changeChannels(hexColor, [&](double c) { return c * (1 - fraction(percent)); });
}

double ColorUtil::brightness(std::uint32_t hex) {
    const auto [r, g, b] = hexToRgb(hex);
    return std::max({r, g, b}) / FULL_CHANNEL;
}

}  // namespace kelvane
