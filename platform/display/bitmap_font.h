#pragma once

#include <map>

#include "platform/data/xml.h"
#include "platform/display/font.h"

namespace platform {

/// A font whose glyphs are pictures in a texture. A character that it lacks takes no room.
class BitmapFont final : public Font {
public:
    /// The description's measures are pixels of `texture`. Throws a `DataError`.
    BitmapFont(const TexturePtr& texture, const XmlElement& description);

    double lineHeight() const override { return mLineHeight; }
    bool hasGlyph(char32_t character) const override { return mGlyphs.contains(character); }
    double advance(char32_t character, char32_t next) const override;
    Rect ink(char32_t character) const override;
    void drawGlyph(Painter& painter, char32_t character, Point pen, double size, Color color) const override;

private:
    struct Glyph {
        TexturePtr texture;
        Point offset;
        double advance;
    };

    double mLineHeight = 1;
    std::map<char32_t, Glyph> mGlyphs;
    std::map<std::pair<char32_t, char32_t>, double> mKernings;
};

}  // namespace platform
