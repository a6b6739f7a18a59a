#pragma once

#include <algorithm>
#include <vector>

#include "platform/data/bytes.h"

/// The game's own texture file: premultiplied RGBA pixels with every smaller mipmap level made ahead,
/// each level cut into bands of rows that are packed apart. Bands unpack side by side on any thread, each
/// straight into what the GPU is sent, so no whole picture is ever held beside its copy on the GPU.
namespace platform::texture_file {

inline constexpr std::size_t CHANNELS = 4;
inline constexpr int MAX_SIDE = 4096;

/// Rows of one level.
struct Band {
    int level = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    ByteView packed;

    std::size_t size() const { return static_cast<std::size_t>(width) * rows * CHANNELS; }
};

struct Layout {
    int width = 0;
    int height = 0;
    int levels = 0;
    /// Level by level, each from the top down.
    std::vector<Band> bands;
};

/// Whether `file` says that it is one, which does not make it sound.
bool isTextureFile(ByteView file);

/// Reads where everything lies, without unpacking. The bands point into `file`. Throws a `DataError`.
Layout readLayout(ByteView file);

/// Unpacks `band` into `pixels`, which hold its `size()`. Throws a `DataError` when it is damaged.
void unpack(const Band& band, std::span<std::uint8_t> pixels);

/// A texture file of `width` x `height` premultiplied pixels, packed with an effort from 1 to 19.
Bytes pack(int width, int height, ByteView pixels, int effort);

/// The next smaller mipmap level: each pixel is the mean of four.
Bytes halve(int width, int height, ByteView pixels);

/// The number of mipmap levels down to one pixel, the full size included.
int levelCount(int width, int height);

/// The length of a side at a mipmap level.
inline int sideAt(int side, int level) {
    return std::max(side >> level, 1);
}

}  // namespace platform::texture_file
