/*
 * Wraps zlib for whole buffers in memory: unpacking up to a limit, packing, and a CRC-32.
 */
#include "platform/data/zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace platform {

namespace {

constexpr std::size_t CHUNK_SIZE = 32 << 10;
/// zlib's window bits, with 32 added so that it reads a zlib and a gzip stream alike.
constexpr int ZLIB_OR_GZIP = MAX_WBITS + 32;

}  // namespace

Bytes inflate(ByteView packed, std::size_t maxSize) {
    // avail_in is a uInt, so the cast below would cut off a larger size.
    if (packed.size() > std::numeric_limits<uInt>::max()) throw DataError("The packed data is too large");
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    if (inflateInit2(&stream, ZLIB_OR_GZIP) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);

    Bytes bytes;
    std::array<std::uint8_t, CHUNK_SIZE> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = CHUNK_SIZE;
        status = ::inflate(&stream, Z_NO_FLUSH);
        // A stream that is cut short ends here too: with no input left, zlib cannot go on and
        // returns Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw DataError("The packed data is damaged");
        // Tested before the chunk is added, so the result never grows past the limit and at most
        // one chunk too many is unpacked.
        if (stream.total_out > maxSize) throw InflatedTooLarge("The unpacked data is too large");
        bytes.insert(bytes.end(), chunk.data(), stream.next_out);
    }
    return bytes;
}

Bytes deflate(ByteView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    // size goes in as the room there is, enough for the worst case, and comes back as the length
    // used.
    if (compress2(packed.data(), &size, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

std::uint32_t checksum(ByteView bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}  // namespace platform
