#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Letter by letter in any script, whatever the user's language.
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);

}  // namespace platform
