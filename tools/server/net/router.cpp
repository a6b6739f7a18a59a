#include "tools/server/net/router.h"

#include "platform/data/zlib.h"

namespace server {
namespace {

constexpr std::string_view PROBE_ANSWER = "Vantrel's local game server\n";

HttpAnswer plain(HttpStatus status, std::string body = {}) {
    return {.status = status, .body = std::move(body)};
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
    const bool packed = call.contentEncoding == "deflate" || call.contentEncoding == "gzip";
    if (!packed && !call.contentEncoding.empty() && call.contentEncoding != "identity") {
        return plain(UNSUPPORTED_TYPE);
    }
    try {
        // The length of a packed body says nothing of what it unpacks to, so the unpacking has a bound.
        const Bytes unpacked = packed ? inflate(asBytes(call.body), LARGEST_REQUEST) : Bytes();
        const Bytes answer = mGateway.handle({.address = call.client, .sessionId = call.sessionId},
                                             packed ? ByteView(unpacked) : asBytes(call.body));
        return {.contentType = std::string(REMOTING_CONTENT_TYPE), .body = std::string(asText(answer))};
    } catch (const InflatedTooLarge&) {
        return plain(PAYLOAD_TOO_LARGE);
    } catch (const DataError& error) {
        return plain(BAD_REQUEST, error.what());
    }
}

}  // namespace server
