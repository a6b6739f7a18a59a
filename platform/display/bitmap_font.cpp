/*
 * Turns a parsed font description and its texture into glyph and kerning tables, and answers
 * measuring and drawing from them. The constructor divides the description's measures by the
 * font's own size, so the tables hold fractions of the font size, and drawGlyph() multiplies by
 * the wanted size again. A character without a glyph advances by 0, has empty ink and draws
 * nothing.
 */
#include "platform/display/bitmap_font.h"

#include "platform/display/texture_atlas.h"

namespace platform {

namespace {

const XmlElement& section(const XmlElement& description, const std::string& name) {
    const XmlElement* element = description.child(name);
    if (!element) throw DataError("The font description has no " + name);
    return *element;
}

// The range is tested while the code is still a double, because casting a number that char32_t
// cannot hold is undefined.
char32_t readCharacter(const XmlElement& element, std::string_view key) {
    constexpr double LAST_CHARACTER = 0x10FFFF;
    const double code = element.number(key);
    if (code < 0 || code > LAST_CHARACTER) throw DataError("The font description names no character");
    return static_cast<char32_t>(code);
}

}  // namespace

BitmapFont::BitmapFont(const TexturePtr& texture, const XmlElement& description) {
    // This is the divisor for the measures below, so zero or less is refused before it is used. A
    // lineHeight of 40 at size 32 is kept as 1.25.
    const double size = section(description, "info").number("size");
    if (!texture || size <= 0) throw DataError("The font has no texture or no size");
    mLineHeight = section(description, "common").number("lineHeight", size) / size;

    for (const XmlElement& glyph : section(description, "chars").children) {
        // The size goes to subTexture() too, since ink() and drawGlyph() read the glyph texture's
        // width and height as fractions of the font size. A repeated id replaces the earlier
        // glyph.
        mGlyphs[readCharacter(glyph, "id")] = {
            texture->subTexture(readRegion(glyph), size),
            {glyph.number("xoffset") / size, glyph.number("yoffset") / size},
            glyph.number("xadvance") / size};
    }
    if (const XmlElement* kernings = description.child("kernings")) {
        for (const XmlElement& pair : kernings->children) {
            mKernings[{readCharacter(pair, "first"), readCharacter(pair, "second")}] =
                pair.number("amount") / size;
        }
    }
}

double BitmapFont::advance(char32_t character, char32_t next) const {
    const auto glyph = mGlyphs.find(character);
    if (glyph == mGlyphs.end()) return 0;
    // Pairs are ordered, so kerning for (A, V) says nothing about (V, A). An advance of 0.5 with a
    // kerning of -0.05 moves the pen by 0.45.
    const auto kerning = mKernings.find({character, next});
    return glyph->second.advance + (kerning == mKernings.end() ? 0 : kerning->second);
}

Rect BitmapFont::ink(char32_t character) const {
    const auto glyph = mGlyphs.find(character);
    if (glyph == mGlyphs.end()) return {};
    const Texture& texture = *glyph->second.texture;
    return {glyph->second.offset.x, glyph->second.offset.y, texture.width(), texture.height()};
}

void BitmapFont::drawGlyph(Painter& painter, char32_t character, Point pen, double size, Color color) const {
    const auto glyph = mGlyphs.find(character);
    if (glyph == mGlyphs.end()) return;
    const Texture& texture = *glyph->second.texture;
    const Point corner = pen + glyph->second.offset * size;
    painter.draw(texture, {corner.x, corner.y, texture.width() * size, texture.height() * size}, color);
}

}  // namespace platform
