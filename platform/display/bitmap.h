#pragma once

#include <string>

#include "platform/data/bytes.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Rows of RGBA pixels from the top down, with premultiplied alpha.
struct Bitmap {
    static constexpr std::size_t CHANNELS = 4;

    int width = 0;
    int height = 0;
    Bytes pixels;

    /// A fully transparent bitmap.
    static Bitmap blank(int width, int height);

    std::uint8_t* at(int x, int y) { return pixels.data() + offset(x, y); }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + offset(x, y); }

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * CHANNELS; }
};

/// The size that a PNG, JPEG or texture file declares. Throws a `DataError` for any other file, and for a
/// picture too large to be a texture.
PixelSize measureImage(ByteView file);

/// Decodes a PNG or JPEG file, or the full size of a texture file, on any thread. Throws a `DataError`.
Bitmap decodeImage(ByteView file);

/// Writes an opaque bitmap. Throws a `FileError`.
void savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
