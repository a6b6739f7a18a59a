/*
 * Packs an image and its successively halved levels into one file of separately compressed bands,
 * and reads such files back. `pack` and `readLayout` both derive the bands from `cut`, so the file
 * stores only their packed sizes and the two must agree on its order. `readLayout` checks the
 * structure without unpacking any pixels; `unpack` then handles one band at a time, independently
 * of the others.
 */
#include "platform/data/texture_file.h"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace platform::texture_file {

namespace {

// The file: the signature, a version byte, the number of levels, the rows in a band (16 bits), the width and
// the height (32 bits each), the packed size of every band (32 bits each), and then the bands themselves.
// Numbers are little-endian.
constexpr std::string_view SIGNATURE = "VTEX";
constexpr std::uint8_t VERSION = 1;
// 4 bytes of signature, 1 of version, 1 of levels, 2 of band rows and 4 each for width and height.
constexpr std::size_t HEADER_SIZE = 16;
constexpr std::size_t BAND_ENTRY_SIZE = 4;
/// Small enough that a few bands in flight take little room, large enough that each is worth a thread.
constexpr int BAND_ROWS = 32;

std::uint32_t readNumber(ByteView file, std::size_t offset, std::size_t length) {
    // Each read checks the file's end itself, so a file shorter than its header or its size table
    // ends in a `DataError`.
    if (offset + length > file.size()) throw DataError("The texture is cut short");
    std::uint32_t number = 0;
    // Starts at the last byte, which is the highest: 0x34 0x12 gives 0x12, then 0x1234.
    for (std::size_t i = length; i-- > 0;) number = number << 8 | file[offset + i];
    return number;
}

void appendNumber(Bytes& file, std::uint32_t number, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) file.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

/// The bands of every level, as yet without their packed bytes.
std::vector<Band> cut(int width, int height, int levels, int bandRows) {
    std::vector<Band> bands;
    for (int level = 0; level < levels; ++level) {
        const int levelHeight = sideAt(height, level);
        // The last band takes what is left: 100 rows in bands of 32 start at 0, 32, 64 and 96, and
        // the last has 4 rows.
        for (int top = 0; top < levelHeight; top += bandRows) {
            bands.push_back({.level = level,
                             .top = top,
                             .width = sideAt(width, level),
                             .rows = std::min(bandRows, levelHeight - top)});
        }
    }
    return bands;
}

}  // namespace

bool isTextureFile(ByteView file) {
    return asText(file).starts_with(SIGNATURE);
}

int levelCount(int width, int height) {
    // The longer side decides: 256 x 64 needs 9 levels, for the sides 256, 128 and so on down to
    // 1.
    return std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

Layout readLayout(ByteView file) {
    if (!isTextureFile(file)) throw DataError("This is no texture");
    if (readNumber(file, 4, 1) != VERSION) throw DataError("The texture is of an unknown version");
    const std::uint32_t width = readNumber(file, 8, 4);
    const std::uint32_t height = readNumber(file, 12, 4);
    // Checked while still unsigned, before the casts to `int` and before `cut` allocates bands for
    // these measures.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw DataError(fmt::format("A texture cannot measure {} x {}", width, height));
    }
    Layout layout{.width = static_cast<int>(width), .height = static_cast<int>(height)};
    layout.levels = static_cast<int>(readNumber(file, 5, 1));
    if (layout.levels != levelCount(layout.width, layout.height)) throw DataError("The texture lacks levels");
    const auto bandRows = static_cast<int>(readNumber(file, 6, 2));
    // With 0 rows, the loop in `cut` would never advance.
    if (bandRows == 0) throw DataError("The texture has no bands");

    layout.bands = cut(layout.width, layout.height, layout.levels, bandRows);
    // The bands follow the size table; with a single band the first byte is at 16 + 4 = 20.
    std::size_t offset = HEADER_SIZE + layout.bands.size() * BAND_ENTRY_SIZE;
    for (std::size_t i = 0; i < layout.bands.size(); ++i) {
        Band& band = layout.bands[i];
        const std::size_t size = readNumber(file, HEADER_SIZE + i * BAND_ENTRY_SIZE, BAND_ENTRY_SIZE);
        // Comparing `size` first keeps the subtraction from wrapping around.
        if (size > file.size() || offset > file.size() - size) throw DataError("The texture is cut short");
        band.packed = file.subspan(offset, size);
        offset += size;
        // The frame must state exactly the band's unpacked size and must fill its packed bytes to
        // the end, so a wrong entry in the size table shows up here.
        if (ZSTD_getFrameContentSize(band.packed.data(), size) != band.size() ||
            ZSTD_findFrameCompressedSize(band.packed.data(), size) != size) {
            throw DataError("The texture is damaged");
        }
    }
    if (offset != file.size()) throw DataError("The texture is followed by something else");
    return layout;
}

void unpack(const Band& band, std::span<std::uint8_t> pixels) {
    if (pixels.size() < band.size()) throw std::invalid_argument("No room for the band");
    // The band's size is passed as the capacity, even if `pixels` is larger, so nothing is written
    // beyond the band.
    const std::size_t size =
        ZSTD_decompress(pixels.data(), band.size(), band.packed.data(), band.packed.size());
    if (ZSTD_isError(size) || size != band.size()) throw DataError("The texture is damaged");
}

Bytes pack(int width, int height, ByteView pixels, int effort) {
    if (pixels.size() != static_cast<std::size_t>(width) * height * CHANNELS)
        throw std::invalid_argument("The pixels do not fill the texture");
    const int levels = levelCount(width, height);
    // The order and widths of these fields must match the offsets in `readLayout`: version at 4,
    // levels at 5, band rows at 6, width at 8 and height at 12.
    Bytes file(SIGNATURE.begin(), SIGNATURE.end());
    appendNumber(file, VERSION, 1);
    appendNumber(file, levels, 1);
    appendNumber(file, BAND_ROWS, 2);
    appendNumber(file, width, 4);
    appendNumber(file, height, 4);

    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, effort);
    // The checksum lets `unpack` notice altered content that the structural checks of `readLayout`
    // cannot see.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);

    Bytes level(pixels.begin(), pixels.end());
    // Collected apart from `file`, because the complete size table has to come before the first
    // band.
    Bytes packedBands;
    for (const Band& band : cut(width, height, levels, BAND_ROWS)) {
        // `cut` lists the bands level by level, so a top of 0 marks the start of a new level,
        // which is made from the one before it. Level 0 is the image itself.
        if (band.level > 0 && band.top == 0) {
            level = halve(sideAt(width, band.level - 1), sideAt(height, band.level - 1), level);
        }
        const ByteView rows = ByteView(level).subspan(band.top * band.width * CHANNELS, band.size());
        // With this much room the compressor cannot run out of space.
        Bytes packed(ZSTD_compressBound(rows.size()));
        const std::size_t size =
            ZSTD_compress2(packer.get(), packed.data(), packed.size(), rows.data(), rows.size());
        if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
        appendNumber(file, static_cast<std::uint32_t>(size), BAND_ENTRY_SIZE);
        packedBands.insert(packedBands.end(), packed.begin(),
                           packed.begin() + static_cast<std::ptrdiff_t>(size));
    }
    file.insert(file.end(), packedBands.begin(), packedBands.end());
    return file;
}

// Each new pixel is the mean of a square of 2 x 2 old ones, taken channel by channel.
Bytes halve(int width, int height, ByteView pixels) {
    const int halfWidth = sideAt(width, 1);
    const int halfHeight = sideAt(height, 1);
    const std::size_t stride = static_cast<std::size_t>(width) * CHANNELS;
    // An image one pixel wide has no right neighbour, so each pixel counts twice; `lower` does the
    // same for a missing row.
    const std::size_t right = width > 1 ? CHANNELS : 0;
    Bytes half(static_cast<std::size_t>(halfWidth) * halfHeight * CHANNELS);
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* upper = pixels.data() + 2 * y * stride;
        const std::uint8_t* lower = pixels.data() + std::min(2 * y + 1, height - 1) * stride;
        std::uint8_t* mean = half.data() + static_cast<std::size_t>(y) * halfWidth * CHANNELS;
        for (std::size_t i = 0, end = halfWidth * CHANNELS; i < end; ++i) {
            // Doubles the pixel index but keeps the channel: with four channels, i = 5 is channel
            // 1 of pixel 1 and gives 10 - 1 = 9, channel 1 of pixel 2.
            const std::size_t left = 2 * i - i % CHANNELS;
            // Adding 2 rounds to the nearest: 1, 2, 2 and 2 sum to 7 and give 9 / 4 = 2, not 1.
            mean[i] = static_cast<std::uint8_t>(
                (upper[left] + upper[left + right] + lower[left] + lower[left + right] + 2) / 4);
        }
    }
    return half;
}

}  // namespace platform::texture_file
