/*
 * Sorts whole requests into gateway calls and the rest, and makes their answers. `screen` settles
 * what needs no gateway; where it returns nothing, `begin` unpacks the body and wraps it in a
 * `PendingAnswer`, whose `step` is repeated until it returns false, before `take` hands out the
 * answer.
 */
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
        // Only the start is compared, so parameters after the type, such as a charset, do not
        // matter.
        if (request.contentType.starts_with(REMOTING_CONTENT_TYPE)) return std::nullopt;
        return plain(UNSUPPORTED_TYPE);
    }
    const bool known = request.path == GATEWAY_PATH || request.path == "/";
    if ((request.method == "HEAD" || request.method == "GET") && known) {
        return plain(OK, std::string(PROBE_ANSWER));
    }
    return plain(NOT_FOUND);
}

PendingAnswer Router::begin(const ArrivedRequest& call) const {
    const bool packed = call.contentEncoding == "deflate" || call.contentEncoding == "gzip";
    // The names must match exactly: "br" or a list such as "gzip, deflate" is refused with 415,
    // while a missing encoding or "identity" leaves the body as it came.
    if (!packed && !call.contentEncoding.empty() && call.contentEncoding != "identity") {
        return PendingAnswer(plain(UNSUPPORTED_TYPE));
    }
    try {
        // The length of a packed body says nothing of what it unpacks to, so the unpacking has a bound.
        const Bytes unpacked = packed ? inflate(asBytes(call.body), LARGEST_REQUEST) : Bytes();
        return PendingAnswer(Gateway::Packet(mGateway, {.address = call.client, .sessionId = call.sessionId},
                                             packed ? ByteView(unpacked) : asBytes(call.body)));
    } catch (const InflatedTooLarge&) {
        return PendingAnswer(plain(PAYLOAD_TOO_LARGE));
    } catch (const DataError& error) {
        return PendingAnswer(plain(BAD_REQUEST, error.what()));
    }
}

std::optional<Id> Router::knownPlayer(const ArrivedRequest& call) const {
    return mGateway.knownPlayer(call.sessionId);
}

bool PendingAnswer::step() {
    // An answer that was whole from the start has no packet, so the first step already returns
    // false and leaves it untouched.
    if (!mPacket) return false;
    if (mPacket->answerNext()) return true;
    // The status is left at its default, `OK`. The text is copied into the answer before the
    // packet is dropped.
    mAnswer = {.contentType = std::string(REMOTING_CONTENT_TYPE),
               .body = std::string(asText(mPacket->answers()))};
    mPacket.reset();
    return false;
}

}  // namespace server
