#include "platform/display/outline_font.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "platform/display/typeface.h"
#include "platform/runtime/files.h"

namespace platform {

namespace {

/// The same for every face, with capitals in the middle of the line, so that mixed scripts line up.
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.95;

/// Latin, Greek and Cyrillic lie below this; the other scripts of the game are set without kerning.
constexpr char32_t KERNED_BELOW = 0x530;

/// The first page holds a few screens of text, and is a quarter of the others, for a quicker start.
constexpr int FIRST_PAGE_SIZE = 512;
constexpr int PAGE_SIZE = 1024;
constexpr int GLYPH_GAP = 1;
/// In pixels; anything larger is a magnified glyph of this size.
constexpr double LARGEST_GLYPH = 256;

/// A texture that glyphs are packed into, shelf by shelf.
class GlyphPage {
public:
    explicit GlyphPage(int size) : mSize(size) {}

    /// Null when the page is full.
    TexturePtr add(const Bitmap& glyph) {
        if (mX + glyph.width + GLYPH_GAP > mSize) {
            mX = GLYPH_GAP;
            mY = mShelfBottom + GLYPH_GAP;
        }
        if (mY + glyph.height + GLYPH_GAP > mSize || glyph.width + 2 * GLYPH_GAP > mSize) return nullptr;

        for (int row = 0; row < glyph.height; ++row) {
            std::copy_n(glyph.at(0, row), glyph.width * Bitmap::CHANNELS, mBitmap->at(mX, mY + row));
        }
        mTexture->source()->invalidateRows(mY, mY + glyph.height);
        const Rect region{1.0 * mX, 1.0 * mY, 1.0 * glyph.width, 1.0 * glyph.height};
        mX += glyph.width + GLYPH_GAP;
        mShelfBottom = std::max(mShelfBottom, mY + glyph.height);
        return mTexture->subTexture(region, 1);
    }

private:
    int mSize;
    std::shared_ptr<Bitmap> mBitmap = std::make_shared<Bitmap>(Bitmap::blank(mSize, mSize));
    TexturePtr mTexture = Texture::fromBitmap(mBitmap);
    int mX = GLYPH_GAP;
    int mY = GLYPH_GAP;
    int mShelfBottom = 0;
};

struct Glyph {
    /// Null for a blank.
    TexturePtr texture;
    Point offset;
};

}  // namespace

class OutlineFont::Cache {
public:
    struct Character {
        /// The first face when none has the character, to draw its mark for that.
        Typeface* face;
        bool known;
        double advance;
    };

    explicit Cache(const std::string& folder) {
        const std::string prefix = folder + '/';
        const std::string list = assetPath(prefix + "faces.txt");
        std::istringstream lines{std::string(asText(readFile(list)))};
        std::string file;
        for (long index = 0; lines >> file >> index;) mFaces.emplace_back(assetPath(prefix + file), index);
        if (mFaces.empty()) throw FileError(list + " names no font");
    }

    const Character& character(char32_t code) {
        if (const auto found = mCharacters.find(code); found != mCharacters.end()) return found->second;
        const auto owner = std::find_if(mFaces.begin(), mFaces.end(),
                                        [code](Typeface& face) { return face.hasGlyph(code); });
        Typeface& face = owner == mFaces.end() ? mFaces.front() : *owner;
        return mCharacters[code] = {&face, owner != mFaces.end(), face.advance(code)};
    }

    double kerning(char32_t first, char32_t second) {
        if (first <= U' ' || second <= U' ' || first >= KERNED_BELOW || second >= KERNED_BELOW) return 0;
        const auto [entry, isNew] = mKernings.try_emplace(first << 16 | second);
        if (Typeface* face = character(first).face; isNew && face == character(second).face) {
            entry->second = face->kerning(first, second);
        }
        return entry->second;
    }

    const Glyph& glyph(char32_t code, int size, int shift) {
        const std::uint64_t key = std::uint64_t{code} << 32 | (size * Typeface::SUBPIXELS + shift);
        if (const auto found = mGlyphs.find(key); found != mGlyphs.end()) return found->second;

        const GlyphPicture picture = character(code).face->rasterise(code, size, shift);
        TexturePtr texture = picture.bitmap.pixels.empty() ? nullptr : pack(picture.bitmap);
        return mGlyphs[key] = {std::move(texture), {1.0 * picture.left, 1.0 * picture.top}};
    }

private:
    /// A full page is given up with all its glyphs; those still in use come back as they are drawn.
    TexturePtr pack(const Bitmap& glyph) {
        if (TexturePtr texture = mPage ? mPage->add(glyph) : nullptr) return texture;
        mGlyphs.clear();
        mPage = std::make_unique<GlyphPage>(mPage ? PAGE_SIZE : FIRST_PAGE_SIZE);
        return mPage->add(glyph);
    }

    std::vector<Typeface> mFaces;
    std::unordered_map<char32_t, Character> mCharacters;
    std::unordered_map<char32_t, double> mKernings;
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    std::unique_ptr<GlyphPage> mPage;
};

OutlineFont::OutlineFont(const std::string& folder) : mCache(std::make_unique<Cache>(folder)) {}

OutlineFont::~OutlineFont() = default;

double OutlineFont::lineHeight() const {
    return LINE_HEIGHT;
}

bool OutlineFont::hasGlyph(char32_t character) const {
    return mCache->character(character).known;
}

double OutlineFont::advance(char32_t character, char32_t next) const {
    return mCache->character(character).advance + mCache->kerning(character, next);
}

void OutlineFont::drawGlyph(Painter& painter, char32_t character, Point pen, double size, Color color) const {
    const double pixelSize = size * painter.pixelScale();
    if (!(pixelSize >= 1)) return;
    const auto subpixelSize =
        static_cast<int>(std::min(pixelSize, LARGEST_GLYPH) * Typeface::SUBPIXELS + 0.5);
    pen.y += BASELINE * size;

    // Upright text is set straight onto the pixels; turned or stretched text goes through the transform.
    const Painter::Scope scope(painter);
    const Matrix& transform = painter.state.transform;
    const bool upright = transform.b == 0 && transform.c == 0 && transform.a > 0 &&
                         std::abs(transform.d / transform.a - 1) < 0.01 && pixelSize <= LARGEST_GLYPH;
    double unitsPerPixel = size * Typeface::SUBPIXELS / subpixelSize;
    int shift = 0;
    if (upright) {
        const Point pixel = transform.map(pen);
        pen = {std::floor(pixel.x), std::round(pixel.y)};
        shift = static_cast<int>((pixel.x - pen.x) * Typeface::SUBPIXELS) % Typeface::SUBPIXELS;
        unitsPerPixel = 1;
        painter.state.transform = {};
    }

    const Glyph& glyph = mCache->glyph(character, subpixelSize, shift);
    if (!glyph.texture) return;
    const Point corner = pen + glyph.offset * unitsPerPixel;
    painter.draw(
        *glyph.texture,
        {corner.x, corner.y, glyph.texture->width() * unitsPerPixel, glyph.texture->height() * unitsPerPixel},
        color);
}

}  // namespace platform
