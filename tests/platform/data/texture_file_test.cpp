/*
 * Packs generated pixels into a texture file, reads its layout and unpacks the bands again.
 * Reading has two stages: readLayout checks the structure and yields bands that point into the
 * file's bytes, and unpack checks and expands one band at a time. The tests follow that split,
 * with structural damage caught in the first stage and damaged content in the second. Because
 * bands are views, the file must outlive its layout.
 */
#include "platform/data/texture_file.h"

#include <gtest/gtest.h>

#include <random>

namespace platform::texture_file {
namespace {

Bytes noise(int width, int height) {
    // The fixed seed gives the same pixels on every run.
    std::mt19937 random(7);
    Bytes pixels(static_cast<std::size_t>(width) * height * CHANNELS);
    // The values are limited to 0, 60, 120 and 180.
    for (std::uint8_t& byte : pixels) byte = static_cast<std::uint8_t>(random() % 4 * 60);
    return pixels;
}

/// Each level as its bands unpack it.
std::vector<Bytes> unpackLevels(const Layout& layout) {
    std::vector<Bytes> levels(layout.levels);
    for (const Band& band : layout.bands) {
        Bytes& level = levels.at(band.level);
        // Bands must arrive from top to bottom within their level: the bytes gathered so far have
        // to equal the rows above band.top. A gap, an overlap or a swapped pair fails here.
        EXPECT_EQ(level.size(), static_cast<std::size_t>(band.top) * band.width * CHANNELS);
        level.resize(level.size() + band.size());
        // Only the tail just added is handed over, so the earlier bands stay untouched.
        unpack(band, std::span(level).last(band.size()));
    }
    return levels;
}

TEST(TextureFile, HoldsThePixelsAndEveryMipmapLevel) {
    // Odd sides, and more rows than fit in one band.
    constexpr int WIDTH = 37;
    constexpr int HEIGHT = 70;
    const Bytes pixels = noise(WIDTH, HEIGHT);
    const Bytes file = pack(WIDTH, HEIGHT, pixels, 3);
    ASSERT_TRUE(isTextureFile(file));

    const Layout layout = readLayout(file);
    EXPECT_EQ(layout.width, WIDTH);
    EXPECT_EQ(layout.height, HEIGHT);
    // Sides are halved and rounded down, but not below 1. The height goes 70, 35, 17, 8, 4, 2, 1,
    // which makes seven levels, and the width reaches 1 one level sooner.
    ASSERT_EQ(layout.levels, 7);
    const std::vector<Bytes> levels = unpackLevels(layout);
    EXPECT_EQ(levels[0], pixels);
    for (int level = 1; level < layout.levels; ++level) {
        // Each level is derived from the one before it, not from the full picture, so rounding
        // carries over from level to level.
        EXPECT_EQ(levels[level],
                  halve(sideAt(WIDTH, level - 1), sideAt(HEIGHT, level - 1), levels[level - 1]))
            << "level " << level;
    }
    EXPECT_EQ(levels.back().size(), CHANNELS);
}

TEST(TextureFile, AHalfIsTheMeanOfFourEvenWhereASideIsOnePixel) {
    const Bytes square = {0, 0, 0, 0, 4, 8, 12, 16, 8, 8, 8, 8, 255, 255, 255, 255};
    // The mean is rounded to the nearest whole number. The first channel is (0 + 4 + 8 + 255) / 4
    // = 66.75, which gives 67.
    EXPECT_EQ(halve(2, 2, square), (Bytes{67, 68, 69, 70}));
    const Bytes row = {10, 20, 30, 40, 20, 30, 40, 50, 90, 90, 90, 90};
    // A width of 3 halves to 1, so the third pixel is dropped. With a single row only two pixels
    // count: (10 + 20) / 2 = 15.
    EXPECT_EQ(halve(3, 1, row), (Bytes{15, 25, 35, 45}));
}

TEST(TextureFile, ALayoutThatDoesNotAddUpIsRefused) {
    const Bytes sound = pack(5, 40, noise(5, 40), 1);
    // Works on a copy, so each case differs from the sound file in one byte only.
    const auto changed = [&](std::size_t offset, std::uint8_t value) {
        Bytes file = sound;
        file.at(offset) = value;
        return file;
    };
    // The offsets reach the header fields named by the labels. 5 x 40 pixels have six levels (40,
    // 20, 10, 5, 2, 1), so writing 5 at offset 5 claims one too few.
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"a picture", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
        {"only the signature", {'V', 'T', 'E', 'X'}},
        {"another version", changed(4, 2)},
        {"a level missing", changed(5, 5)},
        {"bands of no rows", changed(6, 0)},
        {"no width", changed(8, 0)},
        {"too high", changed(13, 0x20)},
        {"a band's size wrong", changed(16, sound[16] + 1)},
        {"cut short", Bytes(sound.begin(), sound.end() - 1)},
        {"followed by more",
         [&] {
             Bytes file = sound;
             file.push_back(0);
             return file;
         }()},
    };
    for (const auto& [what, file] : cases) EXPECT_THROW(readLayout(file), DataError) << what;
    // The unchanged file must pass, or the refusals above would prove nothing.
    EXPECT_NO_THROW(readLayout(sound));
}

TEST(TextureFile, ADamagedBandIsFoundAsItUnpacks) {
    Bytes file = pack(5, 40, noise(5, 40), 1);
    // packed points into file, so subtracting the two data pointers gives the band's position
    // there.
    const Layout sound = readLayout(file);
    // The last byte of the first band is part of its checksum.
    const auto offset = static_cast<std::size_t>(sound.bands[0].packed.data() - file.data()) +
                        sound.bands[0].packed.size() - 1;
    file[offset] ^= 0x5A;
    // The structure is still right, so the layout reads without complaint; the checksum is
    // compared only when the band is unpacked.
    const Layout damaged = readLayout(file);
    Bytes pixels(damaged.bands[0].size());
    EXPECT_THROW(unpack(damaged.bands[0], pixels), DataError);
    Bytes next(damaged.bands[1].size());
    // Bands are packed independently, so damage to one leaves its neighbour readable.
    EXPECT_NO_THROW(unpack(damaged.bands[1], next));
}

}  // namespace
}  // namespace platform::texture_file
