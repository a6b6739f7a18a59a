/*
 * Moves numbers in and out of bytes with the highest byte first, whatever the order of the
 * machine; the reads here all pass the length check in `readBytes`.
 */
#include "platform/data/byte_stream.h"

#include <bit>

namespace platform {

// Nothing is consumed when it throws. The result is a view into the input, not a copy.
ByteView ByteReader::readBytes(std::size_t count) {
    if (count > mRest.size()) throw DataError("The data ends too early");
    const ByteView bytes = mRest.first(count);
    mRest = mRest.subspan(count);
    return bytes;
}

std::uint16_t ByteReader::readU16() {
    return static_cast<std::uint16_t>(readUnsigned(sizeof(std::uint16_t)));
}

std::uint32_t ByteReader::readU32() {
    return static_cast<std::uint32_t>(readUnsigned(sizeof(std::uint32_t)));
}

double ByteReader::readDouble() {
    return std::bit_cast<double>(readUnsigned(sizeof(double)));
}

std::uint64_t ByteReader::readUnsigned(std::size_t size) {
    std::uint64_t number = 0;
    for (const std::uint8_t byte : readBytes(size)) number = number << 8 | byte;
    return number;
}

void ByteWriter::writeDouble(double number) {
    writeUnsigned(std::bit_cast<std::uint64_t>(number), sizeof number);
}

// Shifts by whole bytes from the top: 258 in two bytes becomes 1, 2.
void ByteWriter::writeUnsigned(std::uint64_t number, std::size_t size) {
    while (size-- > 0) writeU8(static_cast<std::uint8_t>(number >> 8 * size));
}

}  // namespace platform
