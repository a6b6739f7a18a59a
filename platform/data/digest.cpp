#include "platform/data/digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace platform {

namespace {

std::string hexDigest(std::string_view text, const EVP_MD* algorithm) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("The system offers no such digest");
    }
    return toHex(ByteView(digest).first(size));
}

}  // namespace

std::string toHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

std::string sha1Hex(std::string_view text) {
    return hexDigest(text, EVP_sha1());
}

std::string md5Hex(std::string_view text) {
    return hexDigest(text, EVP_md5());
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system offers no secure random numbers");
    }
    return bytes;
}

}  // namespace platform
