/*
 * Sends each call as a POST with an encoded body and turns the HTTP outcome into one event or one
 * call of the responder. `call` gives the request an id and keeps it in the callback with the
 * responder, so several calls may be under way at once and end in any order.
 */
#include "platform/net/remoting_connection.h"

#include <algorithm>

#include "platform/data/remoting.h"

namespace platform {

namespace {

/// Nothing when the packet is garbled or answers another call.
std::optional<RemotingAnswer> findAnswer(ByteView packet, std::string_view responseId) {
    try {
        // The first match wins. A result without an id is passed over; only a fault may lack one.
        for (RemotingAnswer& answer : decodeRemotingAnswers(packet)) {
            // A server that fails before it has read the call cannot name it.
            if (answer.responseId == responseId || (answer.fault && answer.responseId.empty())) return answer;
        }
        return std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

void RemotingConnection::call(std::string target, Responder responder, Value::Array arguments,
                              std::vector<RemotingHeader> headers) {
    // The count goes on across `connect`, so the ids "/1", "/2" and so on do not repeat within one
    // connection object.
    const std::string responseId = '/' + std::to_string(++mCallCount);
    // Looks only for the header's name; its value plays no part in whether the transport may
    // repeat the request.
    const bool change = std::ranges::find(headers, CHANGE_ID_HEADER, &RemotingHeader::name) != headers.end();
    HttpRequest request{
        .url = mUrl,
        .method = HttpMethod::Post,
        .contentType = std::string(REMOTING_CONTENT_TYPE),
        .body = encodeRemotingCall({std::move(target), responseId, std::move(arguments), std::move(headers)}),
        .idleTimeout = httpIdleTimeout,
        .repeatable = !change};
    fetch(*this, std::move(request),
          [this, responseId, responder = std::move(responder)](const HttpResponse& response) {
              handleResponse(response, responseId, responder);
          });
}

void RemotingConnection::handleResponse(const HttpResponse& response, std::string_view responseId,
                                        const Responder& responder) {
    using Outcome = HttpResponse::Outcome;
    // The outcomes without an answer come first, because their status is 0 and `succeeded` would
    // lump them together as `CALL_FAILED`.
    if (response.outcome == Outcome::NotSent) return dispatchEvent(NOT_SENT);
    if (response.outcome == Outcome::Failed) return dispatchEvent(IO_ERROR);
    if (response.outcome == Outcome::TimedOut) return dispatchEvent(STATUS, std::string(CALL_TIMED_OUT));
    if (!response.succeeded()) return dispatchEvent(STATUS, std::string(CALL_FAILED));

    const std::optional<RemotingAnswer> answer = findAnswer(response.body, responseId);
    // Covers both a packet that cannot be decoded and one that holds no answer to this call.
    if (!answer) return dispatchEvent(STATUS, std::string(CALL_BAD_ANSWER));
    (answer->fault ? responder.onFault : responder.onResult)(answer->body);
}

}  // namespace platform
