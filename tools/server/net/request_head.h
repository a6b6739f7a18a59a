#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace server {

/// An HTTP status with its reason phrase.
struct HttpStatus {
    int code;
    const char* reason;
};

inline constexpr HttpStatus BAD_REQUEST{400, "Bad Request"};
inline constexpr HttpStatus REQUEST_TIMEOUT{408, "Request Timeout"};
inline constexpr HttpStatus LENGTH_REQUIRED{411, "Length Required"};
inline constexpr HttpStatus PAYLOAD_TOO_LARGE{413, "Payload Too Large"};
inline constexpr HttpStatus HEADERS_TOO_LARGE{431, "Request Header Fields Too Large"};

/// A request that is answered with `status` before it has arrived whole.
class HttpRefusal : public std::runtime_error {
public:
    explicit HttpRefusal(HttpStatus status) : std::runtime_error(status.reason), status(status) {}

    HttpStatus status;
};

/// Where a request ends, as its request line and headers tell.
struct RequestHead {
    /// The most bytes of the request line and the headers, with the empty line after them.
    static constexpr std::size_t LONGEST = 16 * 1024;

    /// Of the request line and the headers, with the empty line.
    std::size_t length = 0;
    std::size_t bodyLength = 0;
    /// The position and the length of the line "Expect: 100-continue", when the client waits for leave to
    /// send its body.
    std::optional<std::pair<std::size_t, std::size_t>> expectation;

    std::size_t requestLength() const { return length + bodyLength; }
};

/// Nothing while the head has not arrived whole. Throws an `HttpRefusal` for a head that is too long, a body
/// whose length is not given in bytes, and one that is longer than `longestBody`.
std::optional<RequestHead> readHead(std::string_view received, std::size_t longestBody);

}  // namespace server
