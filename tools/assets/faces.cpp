/*
 * Loads the type faces that a list names and finds for each character the first face that has it.
 * The order of the list is therefore the order of preference.
 */
#include "tools/assets/faces.h"

#include <cairo-ft.h>
#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace assets {
namespace {

/// Zero when the pen's font lacks the character.
unsigned long glyphIndex(cairo_t* pen, char32_t character) {
    cairo_scaled_font_t* font = cairo_get_scaled_font(pen);
    FT_Face face = cairo_ft_scaled_font_lock_face(font);
    // A face that could not be locked must not be unlocked, so this leaves before the unlock
    // below.
    if (!face) throw std::runtime_error("a type face cannot be read");
    const unsigned long index = FT_Get_Char_Index(face, character);
    cairo_ft_scaled_font_unlock_face(font);
    return index;
}

}  // namespace

Faces::Faces(const std::string& folder) {
    const std::string prefix = folder + "/";
    std::ifstream list(prefix + "faces.txt");
    std::string file;
    // Reads pairs of a file name and a face index within that file, and stops at the end or at the
    // first pair that does not parse.
    for (int index = 0; list >> file >> index;) {
        const std::string path = prefix + file;
        const Handle<FcPattern, FcPatternDestroy> pattern(
            FcPatternBuild(nullptr, FC_FILE, FcTypeString, path.c_str(), FC_INDEX, FcTypeInteger, index,
                           FC_HINTING, FcTypeBool, FcFalse, nullptr));
        mFaces.emplace_back(cairo_ft_font_face_create_for_pattern(pattern.get()));
    }
    if (mFaces.empty()) throw std::runtime_error(folder + "/faces.txt names no face");
}

// Leaves the pen with the size and the face that were chosen. The glyph's index means something
// only in that face, so the caller has to measure or draw with the same pen.
cairo_glyph_t Faces::select(cairo_t* pen, char32_t character, double size) const {
    cairo_set_font_size(pen, size);
    for (const auto& face : mFaces) {
        cairo_set_font_face(pen, face.get());
        if (const unsigned long index = glyphIndex(pen, character)) return {index, 0, 0};
    }
    throw std::runtime_error(fmt::format("no face has U+{:04X}", static_cast<unsigned>(character)));
}

}  // namespace assets
