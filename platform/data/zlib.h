#pragma once

#include "platform/data/bytes.h"

namespace platform {

inline constexpr std::size_t MAX_INFLATED_SIZE = std::size_t{64} << 20;

/// What `inflate` throws for a stream that holds more than it may.
class InflatedTooLarge : public DataError {
public:
    using DataError::DataError;
};

/// Unpacks a zlib or a gzip stream. Throws a `DataError` when it is damaged, and an `InflatedTooLarge` when
/// it holds more than `maxSize` bytes.
Bytes inflate(ByteView packed, std::size_t maxSize = MAX_INFLATED_SIZE);

/// Packs `bytes` as a zlib stream, as tightly as it can.
Bytes deflate(ByteView bytes);

/// The CRC-32 of `bytes`, which tells of accidental damage.
std::uint32_t checksum(ByteView bytes);

}  // namespace platform
