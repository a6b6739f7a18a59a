#pragma once

#include "platform/display/font.h"

namespace platform {

/// A chain of font files, of which the first that has a character draws it.
///
/// Text is measured independently of the screen, and its glyphs are rasterised for the very pixels that
/// they fall on, so a layout is the same, and sharp, in a window of any size.
class OutlineFont final : public Font {
public:
    /// `folder`, among the assets, holds the files and "faces.txt", which lists a file name and a face
    /// index on each line. Throws a `FileError`.
    explicit OutlineFont(const std::string& folder);
    ~OutlineFont() override;

    double lineHeight() const override;
    bool hasGlyph(char32_t character) const override;
    double advance(char32_t character, char32_t next) const override;
    void drawGlyph(Painter& painter, char32_t character, Point pen, double size, Color color) const override;

private:
    class Cache;
    std::unique_ptr<Cache> mCache;
};

}  // namespace platform
