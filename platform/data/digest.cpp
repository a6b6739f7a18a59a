#include "platform/data/digest.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t BLOCK = 64;
constexpr std::size_t LENGTH_BYTES = 8;

/// How far byte `index` of a number `width` bytes wide lies from its low end, in bits.
constexpr std::size_t shiftOf(std::size_t index, std::size_t width, std::endian order) {
    return 8 * (order == std::endian::big ? width - 1 - index : index);
}

/// Both digests work on 64-byte blocks of the message followed by a 1 bit, zeros, and the length in bits in
/// the last eight bytes, which are big-endian for SHA-1 and little-endian for MD5.
template <class Compress>
void feedBlocks(std::string_view text, std::endian lengthOrder, Compress compress) {
    const ByteView bytes = asBytes(text);
    const std::size_t whole = bytes.size() / BLOCK * BLOCK;
    for (std::size_t offset = 0; offset < whole; offset += BLOCK) compress(bytes.data() + offset);

    std::array<std::uint8_t, 2 * BLOCK> tail{};
    const std::size_t rest = bytes.size() - whole;
    std::copy_n(bytes.data() + whole, rest, tail.begin());
    tail[rest] = 0x80;
    const std::size_t tailSize = rest + 1 + LENGTH_BYTES <= BLOCK ? BLOCK : 2 * BLOCK;
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    for (std::size_t index = 0; index < LENGTH_BYTES; ++index) {
        tail[tailSize - LENGTH_BYTES + index] =
            static_cast<std::uint8_t>(bits >> shiftOf(index, LENGTH_BYTES, lengthOrder));
    }
    for (std::size_t offset = 0; offset < tailSize; offset += BLOCK) compress(tail.data() + offset);
}

std::uint32_t wordAt(const std::uint8_t* bytes, std::endian order) {
    std::uint32_t word = 0;
    for (std::size_t index = 0; index < 4; ++index)
        word |= std::uint32_t{bytes[index]} << shiftOf(index, 4, order);
    return word;
}

template <std::size_t COUNT>
std::string hexOf(const std::array<std::uint32_t, COUNT>& words, std::endian order) {
    std::array<std::uint8_t, 4 * COUNT> bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = static_cast<std::uint8_t>(words[index / 4] >> shiftOf(index % 4, 4, order));
    }
    return toHex(bytes);
}

/// The integer parts of 2^32 times the sines of 1 to 64, in radians.
constexpr std::array<std::uint32_t, 64> MD5_SINES{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

/// The rotations of each round, four to a quarter.
constexpr std::array<std::array<int, 4>, 4> MD5_SHIFTS{
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

}  // namespace

std::string toHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

std::string sha1Hex(std::string_view text) {
    std::array<std::uint32_t, 5> state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    feedBlocks(text, std::endian::big, [&state](const std::uint8_t* block) {
        std::array<std::uint32_t, 80> schedule{};
        for (std::size_t index = 0; index < 16; ++index)
            schedule[index] = wordAt(block + 4 * index, std::endian::big);
        for (std::size_t index = 16; index < schedule.size(); ++index) {
            schedule[index] = std::rotl(
                schedule[index - 3] ^ schedule[index - 8] ^ schedule[index - 14] ^ schedule[index - 16], 1);
        }
        auto [a, b, c, d, e] = state;
        for (std::size_t round = 0; round < schedule.size(); ++round) {
            std::uint32_t mixed = 0;
            std::uint32_t constant = 0;
            if (round < 20) {
                mixed = (b & c) | (~b & d);
                constant = 0x5A827999;
            } else if (round < 40) {
                mixed = b ^ c ^ d;
                constant = 0x6ED9EBA1;
            } else if (round < 60) {
                mixed = (b & c) | (b & d) | (c & d);
                constant = 0x8F1BBCDC;
            } else {
                mixed = b ^ c ^ d;
                constant = 0xCA62C1D6;
            }
            const std::uint32_t next = std::rotl(a, 5) + mixed + e + constant + schedule[round];
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = next;
        }
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d, state[4] + e};
    });
    return hexOf(state, std::endian::big);
}

std::string md5Hex(std::string_view text) {
    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    feedBlocks(text, std::endian::little, [&state](const std::uint8_t* block) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t index = 0; index < words.size(); ++index) {
            words[index] = wordAt(block + 4 * index, std::endian::little);
        }
        auto [a, b, c, d] = state;
        for (std::size_t round = 0; round < MD5_SINES.size(); ++round) {
            std::uint32_t mixed = 0;
            std::size_t word = 0;
            switch (round / 16) {
                case 0:
                    mixed = (b & c) | (~b & d);
                    word = round;
                    break;
                case 1:
                    mixed = (d & b) | (~d & c);
                    word = 5 * round + 1;
                    break;
                case 2:
                    mixed = b ^ c ^ d;
                    word = 3 * round + 5;
                    break;
                default:
                    mixed = c ^ (b | ~d);
                    word = 7 * round;
                    break;
            }
            const std::uint32_t sum = mixed + a + MD5_SINES[round] + words[word % 16];
            a = d;
            d = c;
            c = b;
            b += std::rotl(sum, MD5_SHIFTS[round / 16][round % 4]);
        }
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
    });
    return hexOf(state, std::endian::little);
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t filled = 0; filled < count;) {
        const ssize_t got = ::getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            throw std::runtime_error(std::string("The system offers no secure random numbers: ") +
                                     std::strerror(errno));
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace platform
