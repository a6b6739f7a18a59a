#pragma once

#include "platform/data/bytes.h"

namespace platform {

/// Reads big-endian numbers from bytes that outlive it. Reading past the end throws a `DataError`.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : mRest(bytes) {}

    std::size_t remaining() const { return mRest.size(); }

    ByteView readBytes(std::size_t count);
    std::string_view readText(std::size_t length) { return asText(readBytes(length)); }
    std::uint8_t readU8() { return readBytes(1)[0]; }
    std::uint16_t readU16();
    std::uint32_t readU32();
    double readDouble();

private:
    std::uint64_t readUnsigned(std::size_t size);

    ByteView mRest;
};

/// Appends big-endian numbers to a growing buffer.
class ByteWriter {
public:
    void writeBytes(ByteView bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }
    void writeU8(std::uint8_t number) { mBytes.push_back(number); }
    void writeU16(std::uint16_t number) { writeUnsigned(number, sizeof number); }
    void writeU32(std::uint32_t number) { writeUnsigned(number, sizeof number); }
    void writeDouble(double number);

    std::size_t size() const { return mBytes.size(); }
    /// What has been written from `start` on.
    ByteView since(std::size_t start) const { return ByteView(mBytes).subspan(start); }
    Bytes take() { return std::move(mBytes); }

private:
    void writeUnsigned(std::uint64_t number, std::size_t size);

    Bytes mBytes;
};

}  // namespace platform
