/*
 * Writes bytes as hexadecimal text, computes SHA-1 and MD5 digests of texts and draws random bytes
 * from the kernel.
 */
#include "platform/data/digest.h"

#include <md5.h>
#include <sha1.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace platform {

std::string toHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // The high half comes first: 175 gives 10 and 15, so "af".
    for (const std::uint8_t byte : bytes) text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

std::string sha1Hex(std::string_view text) {
    std::array<char, SHA1_DIGEST_STRING_LENGTH> hex{};
    // The call returns a pointer to `hex`, which is copied into the result before the array goes
    // away.
    return SHA1Data(asBytes(text).data(), text.size(), hex.data());
}

std::string md5Hex(std::string_view text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> hex{};
    return MD5Data(asBytes(text).data(), text.size(), hex.data());
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t filled = 0; filled < count;) {
        const ssize_t got = ::getrandom(bytes.data() + filled, count - filled, 0);
        // A signal cut the call short before it delivered anything, so it is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            throw std::runtime_error(std::string("The system offers no secure random numbers: ") +
                                     std::strerror(errno));
        // The kernel may deliver fewer bytes than asked for; the loop then fetches the rest.
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace platform
