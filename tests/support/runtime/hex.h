#pragma once

#include <string>

#include "platform/data/bytes.h"

namespace test {

/// The bytes that `listing` spells in pairs of hexadecimal digits and 'quoted text', as in "06 05 'hi'".
inline platform::Bytes hex(std::string_view listing) {
    platform::Bytes bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(static_cast<std::uint8_t>(listing[i]));
        } else if (listing[i] != ' ') {
            bytes.push_back(
                static_cast<std::uint8_t>(std::stoi(std::string(listing.substr(i++, 2)), nullptr, 16)));
        }
    }
    return bytes;
}

}  // namespace test
