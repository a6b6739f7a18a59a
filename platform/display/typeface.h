#pragma once

#include <memory>
#include <string>

#include "platform/display/bitmap.h"

namespace platform {

/// A glyph's pixels, white, and where their top left corner lies from the pen on the baseline.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// One face of one font file, opened when it is first asked something. Its measures are fractions of the
/// font size. Every operation throws a `FileError` when the file cannot be read.
class Typeface {
public:
    /// Glyphs can be set to this fraction of a pixel, and are sized in the same steps.
    static constexpr int SUBPIXELS = 4;

    Typeface(std::string path, long index);
    Typeface(Typeface&&) noexcept;
    ~Typeface();

    bool hasGlyph(char32_t character);
    double advance(char32_t character);
    double kerning(char32_t first, char32_t second);

    /// `size` and `shift`, to the right, are in subpixels.
    GlyphPicture rasterise(char32_t character, int size, int shift);

private:
    class Handle;
    Handle& open(std::unique_ptr<Handle>& handle) const;

    std::string mPath;
    long mIndex;
    /// Two, since changing the size of one forgets all that it has measured.
    std::unique_ptr<Handle> mForMeasuring;
    std::unique_ptr<Handle> mForDrawing;
};

}  // namespace platform
