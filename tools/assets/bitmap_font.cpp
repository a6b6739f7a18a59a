/*
 * Draws each character of a style as a white letter with a coloured outline, packs the letters
 * into one sheet and describes them in the XML form of a bitmap font. Each glyph is measured
 * before it is drawn, since its picture has to be made to size. Glyphs, sizes and packed positions
 * go by the same index.
 */
#include "tools/assets/bitmap_font.h"

#include <cmath>

#include "tools/assets/packing.h"
#include "tools/assets/xml.h"

namespace assets {
namespace {

/// In ems. They put capitals in the middle of their line.
constexpr double LINE_HEIGHT = 1.25;
// From the top of the line down. At size 40 the baseline is at 39.2, rounded to 39, in a line of
// 50.
constexpr double BASELINE = 0.98;

/// Narrow enough for two sheets to stand side by side in an atlas.
constexpr Size LARGEST_SHEET{992, 1280};
constexpr int GLYPH_PADDING = 2;

struct Glyph {
    char32_t character;
    Canvas picture;
    /// From the pen on the baseline to the picture's top left corner.
    Position offset;
    int advance;
};

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

void setColour(cairo_t* pen, unsigned colour) {
    // Takes one byte of 0xRRGGBB to the range from 0 to 1: 0xFF8000 gives 1, about 0.5 and 0.
    const auto channel = [colour](int shift) { return (colour >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(pen, channel(16), channel(8), channel(0));
}

cairo_text_extents_t measure(char32_t character, int size, const Faces& faces) {
    // The canvas is gone after this statement, but the cairo context holds its own reference to
    // the surface. One pixel is enough, as nothing is drawn.
    const Pen pen = Canvas({1, 1}).pen();
    const cairo_glyph_t glyph = faces.select(pen.get(), character, size);
    cairo_text_extents_t extents;
    cairo_glyph_extents(pen.get(), &glyph, 1, &extents);
    return extents;
}

Glyph drawGlyph(char32_t character, const FontStyle& style, const Faces& faces) {
    const cairo_text_extents_t ink = measure(character, style.size, faces);
    // Room for the outline and 2 more pixels for rounding and soft edges; an outline of 3 gives 5.
    const int margin = rounded(style.outline) + 2;
    const Position corner{rounded(ink.x_bearing) - margin, rounded(ink.y_bearing) - margin};
    Canvas picture({rounded(ink.width) + 2 * margin, rounded(ink.height) + 2 * margin});

    const Pen pen = picture.pen();
    const cairo_glyph_t glyph = faces.select(pen.get(), character, style.size);
    // Moves the pen's origin so that the corner falls on pixel (0, 0). With a top bearing of -30
    // and a margin of 5 the corner is at -35, which puts the baseline at row 35.
    cairo_translate(pen.get(), -corner.x, -corner.y);
    cairo_glyph_path(pen.get(), &glyph, 1);
    setColour(pen.get(), style.outlineColour);
    // A stroke lies half on each side of its path, so it is twice as wide as the outline. The fill
    // must come after it, to cover the inner half, and needs the path that the stroke preserves.
    cairo_set_line_width(pen.get(), 2 * style.outline);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(pen.get());
    setColour(pen.get(), 0xFFFFFF);
    cairo_fill(pen.get());

    // Letters stand further apart by half an outline, so that none lays its outline on the one before.
    return {character, std::move(picture), corner, rounded(ink.x_advance + style.outline / 2)};
}

}  // namespace

BitmapFont makeBitmapFont(const FontStyle& style, const Faces& faces) {
    std::vector<Glyph> glyphs;
    std::vector<Size> sizes;
    for (const char32_t character : style.characters) {
        glyphs.push_back(drawGlyph(character, style, faces));
        sizes.push_back(glyphs.back().picture.size());
    }
    const Packing packing = pack(sizes, GLYPH_PADDING, LARGEST_SHEET);
    const int base = rounded(style.size * BASELINE);

    BitmapFont font{.glyphs = Canvas(packing.size)};
    pugi::xml_node root = font.description.append_child("font");
    pugi::xml_node info = root.append_child("info");
    info.append_attribute("face") = style.name.c_str();
    info.append_attribute("size") = style.size;
    pugi::xml_node common = root.append_child("common");
    common.append_attribute("lineHeight") = rounded(style.size * LINE_HEIGHT);
    common.append_attribute("base") = base;

    pugi::xml_node chars = root.append_child("chars");
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        font.glyphs.paste(glyph.picture, packing.positions[i]);
        pugi::xml_node node = chars.append_child("char");
        node.append_attribute("id") = static_cast<unsigned>(glyph.character);
        appendRegion(node, packing.positions[i], sizes[i]);
        node.append_attribute("xoffset") = glyph.offset.x;
        // Turns an offset from the baseline into one from the top of the line: 39 - 35 = 4.
        node.append_attribute("yoffset") = base + glyph.offset.y;
        node.append_attribute("xadvance") = glyph.advance;
    }
    return font;
}

}  // namespace assets
