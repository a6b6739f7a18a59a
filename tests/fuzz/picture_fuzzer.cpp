/*
 * Decodes arbitrary bytes as a picture and compares the outcome with the size that was measured
 * beforehand. Measuring comes first, so a picture above the pixel limit is left before its pixels
 * are decoded. The seeds cover PNG, JPEG and the platform's own texture file; there is no
 * `Format`, so mutation works on the bytes alone.
 */
#include <SDL_image.h>

#include "platform/data/texture_file.h"
#include "platform/display/bitmap.h"
#include "platform/display/surface.h"
#include "platform/runtime/files.h"
#include "tests/fuzz/driver/target.h"
#include "tests/support/runtime/temp_folder.h"

namespace fuzz {
namespace {

constexpr int SEED_SIDE = 3;
constexpr int JPEG_QUALITY = 50;
/// Enough rows for a texture file to have more than one band in its first level.
constexpr int TALL_SEED = 40;
/// Larger pictures take the same ways, only for longer.
constexpr int MOST_PIXELS = 256 * 256;

void run(ByteView input) {
    const std::optional<PixelSize> size = attempt(measureImage, input);
    if (!size || size->width * size->height > MOST_PIXELS) return;
    if (const std::optional<Bitmap> bitmap = attempt(decodeImage, input)) {
        require(bitmap->pixels.size() == Bitmap::blank(size->width, size->height).pixels.size(),
                "A picture has the pixels that it declares");
    }
}

}  // namespace

Target makeTarget() {
    const test::TempFolder folder;
    const std::string path = folder / "seed";
    std::vector<Bytes> seeds;
    // One surface has full colour and the other a palette, which makes four seeds from two
    // encoders.
    for (const auto format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_INDEX8}) {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, SEED_SIDE, SEED_SIDE, 0, format));
        require(IMG_SavePNG(surface.get(), path.c_str()) == 0, "A PNG seed is made");
        // Read at once, because the next save goes to the same path.
        seeds.push_back(readFile(path));
        require(IMG_SaveJPG(surface.get(), path.c_str(), JPEG_QUALITY) == 0, "A JPEG seed is made");
        seeds.push_back(readFile(path));
    }
    seeds.push_back(
        texture_file::pack(SEED_SIDE, TALL_SEED, Bytes(SEED_SIDE * TALL_SEED * Bitmap::CHANNELS, 0x80), 1));
    return {.seeds = seeds, .run = run};
}

}  // namespace fuzz
