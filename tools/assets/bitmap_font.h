#pragma once

#include <pugixml.hpp>

#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/faces.h"

namespace assets {

/// Lengths are in pixels.
struct FontStyle {
    std::string name;
    std::u32string characters;
    int size = 0;
    /// How far the outline reaches beyond the white letter.
    double outline = 0;
    unsigned outlineColour = 0;
};

struct BitmapFont {
    Canvas glyphs;
    /// The content of its .fnt file.
    pugi::xml_document description;
};

BitmapFont makeBitmapFont(const FontStyle& style, const Faces& faces);

}  // namespace assets
