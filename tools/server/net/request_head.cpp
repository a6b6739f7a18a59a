/*
 * Finds where an HTTP request ends in the bytes received so far, or refuses its head by throwing.
 * `readHead` keeps nothing between calls and searches from the start each time, so it needs
 * everything received since the request line. The other functions compare, trim and parse the
 * parts of one header line.
 */
#include "tools/server/net/request_head.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {
namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";

// The bytes are compared as unsigned, since `std::tolower` is undefined for negative values other
// than EOF.
bool equalsIgnoringCase(std::string_view text, std::string_view other) {
    return std::ranges::equal(
        text, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

std::size_t readLength(std::string_view text) {
    std::size_t length = 0;
    // An unsigned number is read without sign or blanks, and overflow is an error. The check of
    // `end` refuses "12x", where reading stops after two digits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw HttpRefusal(BAD_REQUEST);
    return length;
}

}  // namespace

std::optional<RequestHead> readHead(std::string_view received, std::size_t longestBody) {
    const std::size_t end = received.find(HEAD_END);
    if (end == std::string_view::npos || end + HEAD_END.size() > RequestHead::LONGEST) {
        // A head of exactly `LONGEST` bytes passes; without its end by then, no further byte could
        // make it fit.
        if (received.size() >= RequestHead::LONGEST) throw HttpRefusal(HEADERS_TOO_LARGE);
        return std::nullopt;
    }

    // For "GET / HTTP/1.1\r\nHost: a\r\n\r\n" the length is 27: the loop starts at 16, finds the
    // line's end at 23 and stops at 25, where the empty line begins.
    RequestHead head{.length = end + HEAD_END.size()};
    std::optional<std::size_t> declared;
    // The request line comes first, and has no colon that counts.
    for (std::size_t start = received.find(LINE_END) + LINE_END.size();
         start < head.length - LINE_END.size();) {
        const std::size_t lineEnd = received.find(LINE_END, start);
        const std::string_view line = received.substr(start, lineEnd - start);
        const std::size_t colon = line.find(':');
        const std::string_view name = trimmed(line.substr(0, colon));
        const std::string_view value = colon == std::string_view::npos ? "" : trimmed(line.substr(colon + 1));

        // Only a declared length tells where a body ends before it has arrived.
        if (equalsIgnoringCase(name, "Transfer-Encoding")) throw HttpRefusal(LENGTH_REQUIRED);
        if (equalsIgnoringCase(name, "Content-Length")) {
            const std::size_t length = readLength(value);
            // Repeated lengths that agree pass; two that differ would leave the body's end in
            // doubt.
            if (declared && declared != length) throw HttpRefusal(BAD_REQUEST);
            declared = length;
        }
        if (equalsIgnoringCase(name, "Expect") && equalsIgnoringCase(value, "100-continue")) {
            head.expectation.emplace(start, lineEnd + LINE_END.size() - start);
        }
        start = lineEnd + LINE_END.size();
    }

    head.bodyLength = declared.value_or(0);
    if (head.bodyLength > longestBody) throw HttpRefusal(PAYLOAD_TOO_LARGE);
    return head;
}

}  // namespace server
