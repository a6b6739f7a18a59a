#pragma once

#include <string>

#include "platform/display/painter.h"

namespace platform {

/// A source of glyphs. Its measures are fractions of the font size.
class Font {
public:
    virtual ~Font() = default;

    virtual double lineHeight() const = 0;
    virtual bool hasGlyph(char32_t character) const = 0;
    /// How far the pen moves from `character` to `next`, which is 0 at the end of a line.
    virtual double advance(char32_t character, char32_t next) const = 0;
    /// Where `character` draws, from the pen at the top of the line. A font that cannot tell says the whole
    /// of its advance.
    virtual Rect ink(char32_t character) const { return {0, 0, advance(character, 0), lineHeight()}; }
    /// `pen` is at the top of the line.
    virtual void drawGlyph(Painter& painter, char32_t character, Point pen, double size,
                           Color color) const = 0;
};

using FontPtr = std::shared_ptr<const Font>;

void registerBitmapFont(const std::string& name, FontPtr font);
void unregisterBitmapFont(const std::string& name);

/// The bitmap font of that name. Every other name stands for the application's embedded font.
FontPtr findFont(const std::string& name);

}  // namespace platform
