#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` as one segment of an address or one value of its query: every byte but the letters, the digits
/// and "-._~" becomes a percent sign with two hexadecimal digits.
std::string percentEncode(std::string_view text);

}  // namespace platform
