#pragma once

#include <string>

#include "platform/data/bytes.h"

namespace platform {

/// Two lower-case hexadecimal digits a byte.
std::string toHex(ByteView bytes);

/// The digests, in lower-case hexadecimal.
std::string sha1Hex(std::string_view text);
std::string md5Hex(std::string_view text);

/// Bytes that nobody can guess, from the operating system.
Bytes secureRandomBytes(std::size_t count);

}  // namespace platform
