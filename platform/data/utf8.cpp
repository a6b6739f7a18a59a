/*
 * Converts between UTF-8 bytes and 32-bit characters. A case change decodes the text, maps it one
 * character at a time and encodes the result, so a damaged byte comes out as U+FFFD there too.
 * Neither direction reports an error: what cannot be a character is replaced.
 */
#include "platform/data/utf8.h"

#include <array>
#include <bit>
#include <clocale>
#include <cwctype>
#include <optional>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr unsigned CONTINUATION = 0x80;
constexpr int BITS_PER_CONTINUATION = 6;
constexpr unsigned CONTINUATION_BITS = 0x3F;

/// The smallest character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> FIRST_OF_LENGTH{0, 0x80, 0x800, 0x10000};

// Leaves out the surrogates, 0xD800 to 0xDFFF, which UTF-8 may not carry.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > FIRST_OF_LENGTH.size() || length > text.size()) return std::nullopt;
    // The mask drops the length marker: of E2 82 AC the lead keeps 0x02, and the continuation
    // bytes turn that into 0x82 and then 0x20AC.
    char32_t code = static_cast<unsigned char>(text[0]) & (0xFFu >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & ~CONTINUATION_BITS) != CONTINUATION) return std::nullopt;
        code = code << BITS_PER_CONTINUATION | (byte & CONTINUATION_BITS);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 where two bytes start.
    if (code < FIRST_OF_LENGTH[length - 1] || !isCharacter(code)) return std::nullopt;
    return code;
}

/// `plain` serves on a system that has no Unicode locale.
std::string changeCase(std::string_view text, wint_t (*inLocale)(wint_t, locale_t), wint_t (*plain)(wint_t)) {
    static const locale_t sUnicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) letter = sUnicode ? inLocale(letter, sUnicode) : plain(letter);
    return encodeUtf8(letters);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const std::optional<char32_t> code = decodeSequence(text, length);
        characters.push_back(length == 0 ? lead : code.value_or(REPLACEMENT));
        // A bad sequence costs one byte only, so a valid character right behind a broken lead is
        // still found.
        text.remove_prefix(code ? length : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        if (!isCharacter(code)) code = REPLACEMENT;
        int more = 0;
        while (more < 3 && code >= FIRST_OF_LENGTH[more + 1]) ++more;

        // The marker ends up in the low byte, which the cast keeps: 0x20AC needs two more bytes,
        // 0xFF80 >> 2 ends in E0, and the top bits 0x02 make it E2.
        const unsigned lead = more == 0 ? 0 : 0xFF80u >> more;
        bytes.push_back(static_cast<char>(lead | code >> (more * BITS_PER_CONTINUATION)));
        while (more-- > 0) {
            bytes.push_back(static_cast<char>(CONTINUATION |
                                              (code >> (more * BITS_PER_CONTINUATION) & CONTINUATION_BITS)));
        }
    }
    return bytes;
}

std::string toLowerCase(std::string_view text) {
    return changeCase(text, ::towlower_l, ::towlower);
}

std::string toUpperCase(std::string_view text) {
    return changeCase(text, ::towupper_l, ::towupper);
}

}  // namespace platform
