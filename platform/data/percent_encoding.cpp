/*
 * Escapes text byte by byte for use in an address.
 */
#include "platform/data/percent_encoding.h"

#include <fmt/core.h>

namespace platform {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (UNRESERVED.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The cast keeps bytes above 0x7F from being negative, so "é" in UTF-8 becomes
            // "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace platform
