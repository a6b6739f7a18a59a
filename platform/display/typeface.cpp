/*
 * Measures and draws single glyphs with SDL_ttf. Measures are taken in whole pixels at one large
 * size and divided by it, which makes them fractions of the font size. Drawing uses a second
 * handle whose size changes with the request; small glyphs are drawn enlarged and averaged down,
 * which gives them their subpixel position. Either handle is opened at its first use.
 */
#include "platform/display/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/data/utf8.h"
#include "platform/display/surface.h"
#include "platform/runtime/files.h"

namespace platform {

namespace {

/// Large enough for whole pixels to be precise measures.
constexpr int MEASURING_SIZE = 500;
/// Glyphs up to this size, in subpixels, are drawn large and averaged down; larger ones gain nothing by it.
constexpr int LARGEST_OVERSAMPLED = 64 * Typeface::SUBPIXELS;

// Holds for a `number` that is not negative: 13 in steps of 4 gives 16, and 12 stays 12.
int roundUp(int number, int step) {
    return (number + step - 1) / step * step;
}

/// Averages squares of `factor` pixels of the surface, which is first moved by (`padX`, `padY`).
Bitmap averageDown(const SDL_Surface& surface, int factor, int padX, int padY, int firstRow, int endRow) {
    const int width = roundUp(surface.w + padX, factor) / factor;
    std::vector<int> sums(static_cast<std::size_t>(width) * (endRow - firstRow));
    for (int y = std::max(0, firstRow * factor - padY); y < std::min(surface.h, endRow * factor - padY);
         ++y) {
        // `pitch` counts bytes, while the pointer steps over pixels of 4 bytes.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4;
        int* sumRow = sums.data() + std::ptrdiff_t{(y + padY) / factor - firstRow} * width;
        for (int x = 0; x < surface.w; ++x) sumRow[(x + padX) / factor] += static_cast<int>(row[x] >> 24);
    }

    Bitmap bitmap = Bitmap::blank(width, endRow - firstRow);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Squares that reach past the surface are still divided by their full area, so what is
        // missing counts as transparent. With a factor of 4, 8 opaque pixels give 8 * 255 / 16 =
        // 127, written to all channels alike.
        std::fill_n(&bitmap.pixels[i * Bitmap::CHANNELS], Bitmap::CHANNELS, sums[i] / (factor * factor));
    }
    return bitmap;
}

}  // namespace

class Typeface::Handle {
public:
    Handle(const std::string& path, long index) {
        if (TTF_Init() != 0) throw FileError(fmt::format("Cannot draw text: {}", TTF_GetError()));
        mFont = TTF_OpenFontIndex(path.c_str(), mSize, index);
        if (!mFont) {
            // Copied before `TTF_Quit`, which must be called here because the destructor does not
            // run when a constructor throws.
            const std::string reason = TTF_GetError();
            TTF_Quit();
            throw FileError(fmt::format("Cannot read the font {}: {}", path, reason));
        }
        TTF_SetFontHinting(mFont, TTF_HINTING_NONE);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        TTF_CloseFont(mFont);
        TTF_Quit();
    }

    TTF_Font* atSize(int size) {
        if (std::exchange(mSize, size) != size) TTF_SetFontSize(mFont, size);
        return mFont;
    }

private:
    TTF_Font* mFont = nullptr;
    int mSize = MEASURING_SIZE;
};

Typeface::Typeface(std::string path, long index) : mPath(std::move(path)), mIndex(index) {}

// Defined here, as is the destructor, because `Handle` must be a complete type for its pointers to
// be deleted.
Typeface::Typeface(Typeface&&) noexcept = default;

Typeface::~Typeface() = default;

Typeface::Handle& Typeface::open(std::unique_ptr<Handle>& handle) const {
    if (!handle) handle = std::make_unique<Handle>(mPath, mIndex);
    return *handle;
}

bool Typeface::hasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(open(mForMeasuring).atSize(MEASURING_SIZE), character) != 0;
}

double Typeface::advance(char32_t character) {
    int advance = 0;
    TTF_GlyphMetrics32(open(mForMeasuring).atSize(MEASURING_SIZE), character, nullptr, nullptr, nullptr,
                       nullptr, &advance);
    return static_cast<double>(advance) / MEASURING_SIZE;
}

double Typeface::kerning(char32_t first, char32_t second) {
    // Only shaping reads the kerning of a modern font. The bars keep overhangs out of the widths.
    TTF_Font* font = open(mForMeasuring).atSize(MEASURING_SIZE);
    const auto widthOf = [font](const std::u32string& text) {
        int width = 0;
        TTF_SizeUTF8(font, encodeUtf8(U'|' + text + U'|').c_str(), &width, nullptr);
        return width;
    };
    // The bars and the glyphs' own widths cancel out. With bars of 100, glyphs of 300 and a
    // kerning of -40, this is 760 - 500 - 500 + 200 = -40, or -0.08 of the font size.
    const int kerning = widthOf({first, second}) - widthOf({first}) - widthOf({second}) + widthOf({});
    return static_cast<double>(kerning) / MEASURING_SIZE;
}

GlyphPicture Typeface::rasterise(char32_t character, int size, int shift) {
    // A size of 50, which is 12.5 pixels, is drawn at 50 pixels and averaged by 4. A size of 300
    // is drawn directly at 75 pixels.
    const int factor = size <= LARGEST_OVERSAMPLED ? SUBPIXELS : 1;
    TTF_Font* font = open(mForDrawing).atSize(size * factor / SUBPIXELS);

    int minX = 0;
    int minY = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, &minY, &maxY, nullptr);
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {0xFF, 0xFF, 0xFF, 0xFF}));
    // A glyph without height, such as a space, yields an empty picture.
    if (!surface || maxY <= minY) return {};

    // Pad the surface so that the pen lies on the corner of a pixel.
    const int penX = std::max(0, -minX);
    const int penY = std::max(TTF_FontAscent(font), maxY);
    const int paddedX = roundUp(penX, factor);
    const int paddedY = roundUp(penY, factor);
    // Only the rows that the glyph touches are kept. With a factor of 4, `paddedY` 48, `maxY` 35
    // and `minY` -1, these are rows 3 to 12, and the top lies at 3 - 12 = -9 from the baseline.
    const int firstRow = (paddedY - maxY) / factor;
    const int endRow = roundUp(paddedY - minY, factor) / factor;
    // With a factor of 4, a shift of 3 moves the glyph by 3 drawn pixels; with a factor of 1 it
    // rounds to 0, so large glyphs sit on whole pixels.
    return {averageDown(*surface, factor, paddedX - penX + shift * factor / SUBPIXELS, paddedY - penY,
                        firstRow, endRow),
            -paddedX / factor, firstRow - paddedY / factor};
}

}  // namespace platform
