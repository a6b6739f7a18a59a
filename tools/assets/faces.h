#pragma once

#include <string>
#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

/// The game's type faces, in the order in which they are asked for a character.
class Faces {
public:
    /// Reads the chain from faces.txt in `folder`.
    explicit Faces(const std::string& folder);

    /// Makes the first face that has `character` the font of `pen`, at `size` pixels, and returns its
    /// glyph. Throws when none has it.
    cairo_glyph_t select(cairo_t* pen, char32_t character, double size) const;

private:
    std::vector<Handle<cairo_font_face_t, cairo_font_face_destroy>> mFaces;
};

}  // namespace assets
