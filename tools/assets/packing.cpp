#include "tools/assets/packing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace assets {
namespace {

/// Slots are whole blocks, so the pixels of the first mipmap levels never straddle two of them.
constexpr int BLOCK = 4;
constexpr int WIDTH_STEP = 32;

int blocks(int pixels) {
    return (pixels + BLOCK - 1) / BLOCK;
}

int area(Size size) {
    return size.width * size.height;
}

/// The orders that are tried, each of which suits some sets of rectangles better than the others.
std::vector<std::vector<std::size_t>> orders(const std::vector<Size>& rectangles) {
    const auto sortedBy = [&](auto key) {
        std::vector<std::size_t> order(rectangles.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return key(rectangles[i]); });
        return order;
    };
    return {
        sortedBy([](Size size) { return size.height; }),
        sortedBy([](Size size) { return size.width; }),
        sortedBy([](Size size) { return area(size); }),
        sortedBy([](Size size) { return std::max(size.width, size.height); }),
    };
}

/// Puts each rectangle, in `order`, where the skyline of those before it is lowest. None when one is too
/// wide.
std::optional<Packing> packInWidth(const std::vector<Size>& rectangles, const std::vector<std::size_t>& order,
                                   int padding, int width) {
    Packing packing{.size = {width, 0}, .positions = std::vector<Position>(rectangles.size())};
    std::vector<int> skyline(width / BLOCK);
    for (const std::size_t i : order) {
        const int columns = blocks(rectangles[i].width + 2 * padding);
        std::optional<Position> best;
        for (int x = 0; x + columns <= std::ssize(skyline); ++x) {
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + columns);
            if (!best || y < best->y) best = Position{x, y};
        }
        if (!best) return std::nullopt;

        const int bottom = best->y + blocks(rectangles[i].height + 2 * padding);
        std::fill_n(skyline.begin() + best->x, columns, bottom);
        packing.positions[i] = {best->x * BLOCK + padding, best->y * BLOCK + padding};
        packing.size.height = std::max(packing.size.height, bottom * BLOCK);
    }
    return packing;
}

}  // namespace

Packing pack(const std::vector<Size>& rectangles, int padding, Size limit) {
    std::optional<Packing> best;
    for (const std::vector<std::size_t>& order : orders(rectangles)) {
        for (int width = WIDTH_STEP; width <= limit.width; width += WIDTH_STEP) {
            std::optional<Packing> packing = packInWidth(rectangles, order, padding, width);
            if (!packing || packing->size.height > limit.height) continue;
            if (!best || area(packing->size) < area(best->size)) best = std::move(packing);
        }
    }
    if (!best) throw std::runtime_error("the pictures do not fit in one texture");
    return *best;
}

}  // namespace assets
