/*
 * Reads PNG, JPEG and texture files into premultiplied RGBA bitmaps, and writes bitmaps as PNG.
 * The signature at the start of a file picks the reader. For a PNG or JPEG the size is first read
 * from the header alone and checked; the decoder then has to find the same size before it writes
 * into a bitmap made for it. Texture files are unpacked band by band instead. Damaged files end in
 * a DataError.
 */
#include "platform/display/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <memory>

// The JPEG decoder's header uses `FILE` without including the header that declares it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "platform/data/texture_file.h"
#include "platform/runtime/files.h"

namespace platform {

namespace {

using texture_file::MAX_SIDE;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

// Reads up to four bytes, the first being the highest: 01 02 gives 258. The readers of headers
// rely on its bounds check and make none of their own.
std::uint32_t bigEndian(ByteView file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) throw DataError("The picture is cut short");
    std::uint32_t number = 0;
    for (const std::uint8_t byte : file.subspan(offset, length)) number = number << 8 | byte;
    return number;
}

PixelSize checkedSize(std::uint32_t width, std::uint32_t height) {
    // Compared while still unsigned, so a huge side cannot turn negative in the cast.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw DataError(fmt::format("A picture cannot measure {} x {}", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

PixelSize measurePng(ByteView file) {
    constexpr std::uint32_t HEADER_CHUNK = 0x49484452;  // "IHDR"
    // The signature takes 8 bytes and the chunk's length 4, so its type lies at 12, with width and
    // height right behind.
    if (bigEndian(file, 12, 4) != HEADER_CHUNK) throw DataError("The picture has no header");
    return checkedSize(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
}

/// Walks the segments up to the frame header.
PixelSize measureJpeg(ByteView file) {
    constexpr std::uint32_t FIRST_FRAME = 0xFFC0;  // Baseline; then extended and progressive.
    constexpr std::uint32_t LAST_FRAME = 0xFFC2;
    // A segment's length counts its own two bytes but not the marker's, hence the added 2: a
    // segment at offset 2 with a length of 16 is followed by one at 20. Even a length of 0 moves
    // on, so the walk always ends, at the latest with an exception at the end of the file.
    for (std::size_t segment = JPEG_SIGNATURE.size();; segment += 2 + bigEndian(file, segment + 2, 2)) {
        const std::uint32_t marker = bigEndian(file, segment, 2);
        if (marker >= FIRST_FRAME && marker <= LAST_FRAME) {
            // Marker, length and one byte of precision come first; then the height, before the
            // width.
            return checkedSize(bigEndian(file, segment + 7, 2), bigEndian(file, segment + 5, 2));
        }
        const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool isNote = marker >= 0xFFE0 && marker <= 0xFFFE;
        if (!isTable && !isNote) throw DataError("The picture is damaged");
    }
}

void requireSize(PixelSize found, PixelSize declared) {
    if (found != declared) throw DataError("The picture is not of its declared size");
}

/// Straight into the bitmap, since a second copy of an atlas would cost as much time as decoding it.
Bitmap decodePng(ByteView file, PixelSize size) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> cleanUp(&image, png_image_free);
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        // The read below writes as many pixels as libpng found, so its size must be that of the
        // bitmap.
        requireSize(checkedSize(image.width, image.height), size);
        Bitmap bitmap = Bitmap::blank(size.width, size.height);
        image.format = PNG_FORMAT_RGBA;
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw DataError(fmt::format("The picture is damaged: {}", image.message));
}

/// The full size of a texture file.
Bitmap decodeTexture(ByteView file) {
    const texture_file::Layout layout = texture_file::readLayout(file);
    Bitmap bitmap = Bitmap::blank(layout.width, layout.height);
    std::size_t offset = 0;
    for (const texture_file::Band& band : layout.bands) {
        // Bands are sorted by level and from the top down, so the full size comes first and each
        // band starts where the last one ended.
        if (band.level > 0) break;
        texture_file::unpack(band, std::span(bitmap.pixels).subspan(offset));
        offset += band.size();
    }
    return bitmap;
}

/// Where the decoder jumps back to (`longjmp`) when it finds the file damaged, since its error handler
/// cannot return.
struct JpegErrors {
    // Has to stay the first member: the error handler is given a pointer to it and casts that to
    // the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf damaged;
    std::array<char, JMSG_LENGTH_MAX> message;
};

Bitmap decodeJpeg(ByteView file, PixelSize size) {
    Bitmap bitmap = Bitmap::blank(size.width, size.height);
    JpegErrors errors{};
    // Zeroed so that destroying it is harmless even if the jump comes while it is still being
    // created.
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        auto* found = reinterpret_cast<JpegErrors*>(common->err);
        common->err->format_message(common, found->message.data());
        std::longjmp(found->damaged, 1);
    };
    // Nothing in this frame that is reached after the jump is changed between here and there.
    if (setjmp(errors.damaged)) {
        jpeg_destroy_decompress(&decoder);
        throw DataError(fmt::format("The picture is damaged: {}", errors.message.data()));
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, file.data(), file.size());
    jpeg_read_header(&decoder, TRUE);
    // JPEG has no transparency, so the decoder fills alpha with 255 and the pixels need no
    // premultiplying.
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    const PixelSize found{static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height)};
    if (found != size) {
        // Released by hand, since requireSize throws and no destructor here would do it.
        jpeg_destroy_decompress(&decoder);
        requireSize(found, size);
    }
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = bitmap.at(0, static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return bitmap;
}

/// Two channels to a multiplication, since an atlas has millions of pixels. It runs uninstrumented so
/// that tests, which start the game hundreds of times, do not spend most of their time here.
__attribute__((no_sanitize("address", "undefined"))) void premultiply(Bytes& pixels) {
    constexpr std::uint32_t EVEN_BYTES = 0x00FF00FF;
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += Bitmap::CHANNELS) {
        const std::uint32_t alpha = pixel[3];
        if (alpha == 0xFF) continue;
        // Red lies in the low 16 bits and blue in the high ones. A product plus 128 stays below
        // 65536, so red never carries into blue.
        std::uint32_t redBlue = (pixel[0] | pixel[2] << 16) * alpha + 0x00800080;
        // Adding the high byte before the shift divides by 255 with rounding: red 200 at alpha 128
        // gives 25728, plus 100 is 25828, and that shifted by 8 is 100. The mask keeps blue's low
        // byte out of red's sum.
        redBlue = (redBlue + (redBlue >> 8 & EVEN_BYTES)) >> 8;
        const std::uint32_t green = pixel[1] * alpha + 0x80;
        pixel[0] = static_cast<std::uint8_t>(redBlue);
        pixel[1] = static_cast<std::uint8_t>((green + (green >> 8)) >> 8);
        pixel[2] = static_cast<std::uint8_t>(redBlue >> 16);
    }
}

}  // namespace

// Rows follow each other without padding, which the decoders count on when they write in place.
Bitmap Bitmap::blank(int width, int height) {
    const std::size_t size = static_cast<std::size_t>(width) * height * CHANNELS;
    return {width, height, Bytes(size)};
}

PixelSize measureImage(ByteView file) {
    if (asText(file).starts_with(PNG_SIGNATURE)) return measurePng(file);
    if (asText(file).starts_with(JPEG_SIGNATURE)) return measureJpeg(file);
    if (texture_file::isTextureFile(file)) {
        const texture_file::Layout layout = texture_file::readLayout(file);
        return {layout.width, layout.height};
    }
    throw DataError("The file is neither a PNG nor a JPEG picture nor a texture");
}

Bitmap decodeImage(ByteView file) {
    if (texture_file::isTextureFile(file)) return decodeTexture(file);
    const PixelSize size = measureImage(file);
    if (asText(file).starts_with(JPEG_SIGNATURE)) return decodeJpeg(file, size);
    // Only a PNG is left here, as measureImage has thrown for unknown files. It stores straight
    // alpha, so it alone is premultiplied, and just once: a second pass would darken it again.
    Bitmap bitmap = decodePng(file, size);
    premultiply(bitmap.pixels);
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::string& path) {
    Bytes rows;
    // Alpha is dropped and the premultiplied colours are written as they are, so translucent
    // pixels look as they would over black.
    rows.reserve(bitmap.pixels.size() / Bitmap::CHANNELS * 3);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::CHANNELS)
        rows.insert(rows.end(), bitmap.pixels.begin() + i, bitmap.pixels.begin() + i + 3);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGB};
    if (!png_image_write_to_file(&image, path.c_str(), 0, rows.data(), 0, nullptr)) {
        throw FileError(fmt::format("Cannot write {}: {}", path, image.message));
    }
}

}  // namespace platform
