#include "tools/server/net/router.h"

#include <zlib.h>

#include <array>

namespace server {
namespace {

constexpr std::string_view PROBE_ANSWER = "Vantrel's local game server\n";
/// zlib's window bits, with 32 added so that it reads a zlib and a gzip stream alike.
constexpr int ZLIB_OR_GZIP = 15 + 32;

HttpAnswer plain(HttpStatus status, std::string body = {}) {
    return {.status = status, .body = std::move(body)};
}

/// Nothing when the stream is damaged. The length of a compressed body says nothing of what it inflates
/// to, so it stops at `longest` bytes and one more.
std::optional<std::string> inflated(const std::string& packed, std::size_t longest) {
    z_stream stream{};
    if (inflateInit2(&stream, ZLIB_OR_GZIP) != Z_OK) throw std::bad_alloc();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string text;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    while (status == Z_OK && text.size() <= longest) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END && text.size() <= longest) return std::nullopt;
    return text;
}

}  // namespace

bool Router::isCall(const ArrivedRequest& request) {
    return request.method == "POST" && request.path == GATEWAY_PATH;
}

std::optional<HttpAnswer> Router::screen(const ArrivedRequest& request) {
    if (isCall(request)) {
        if (request.contentType.starts_with(REMOTING_CONTENT_TYPE)) return std::nullopt;
        return plain(UNSUPPORTED_TYPE);
    }
    const bool known = request.path == GATEWAY_PATH || request.path == "/";
    if ((request.method == "HEAD" || request.method == "GET") && known) {
        return plain(OK, std::string(PROBE_ANSWER));
    }
    return plain(NOT_FOUND);
}

HttpAnswer Router::answer(const ArrivedRequest& call) const {
    std::optional<std::string> body = call.body;
    if (call.contentEncoding == "deflate" || call.contentEncoding == "gzip") {
        body = inflated(call.body, LARGEST_REQUEST);
    } else if (!call.contentEncoding.empty() && call.contentEncoding != "identity") {
        return plain(UNSUPPORTED_TYPE);
    }
    if (!body) return plain(BAD_REQUEST, "The body is damaged");
    if (body->size() > LARGEST_REQUEST) return plain(PAYLOAD_TOO_LARGE);
    try {
        const Bytes answer =
            mGateway.handle({.address = call.client, .sessionId = call.sessionId}, asBytes(*body));
        return {.contentType = std::string(REMOTING_CONTENT_TYPE), .body = std::string(asText(answer))};
    } catch (const DataError& error) {
        return plain(BAD_REQUEST, error.what());
    }
}

}  // namespace server
