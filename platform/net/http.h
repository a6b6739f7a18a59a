#pragma once

#include <string>

#include "platform/data/bytes.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/owner.h"

namespace platform {

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    /// An http or https address; every other kind fails.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string contentType;
    Bytes body;
    bool followRedirects = true;
    /// How long the peer may stay silent.
    Milliseconds idleTimeout = 30s;
    std::size_t maxAnswerSize = std::size_t{16} << 20;
    /// Whether the transport may send the request again by itself, on a new connection, when one that it
    /// kept open breaks before the answer. A change is not, so that the game knows of every copy that
    /// leaves.
    bool repeatable = true;
};

struct HttpResponse {
    /// `NotSent` when no byte of the request can have reached the peer: its name did not resolve, no
    /// connection to it could be made, or it never left the queue. `TimedOut` and `Failed` may have reached
    /// it, and do whenever any attempt had a connection: a transport may send a `repeatable` request again by
    /// itself on a new connection when one that it kept open breaks before the answer, so such a request may
    /// reach the peer more than once. One that is not `repeatable` reaches it at most once.
    enum class Outcome { Answered, NotSent, TimedOut, Failed };

    Outcome outcome = Outcome::Answered;
    /// The answer's status code; 0 when there is no answer.
    int status = 0;
    Bytes body;
    /// Why there is no answer. It never holds the address, whose query may be a secret.
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(HttpResponse)>;

/// What carries the run's requests. A host or a test may provide its own before the first request.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Keeps the contract of `fetch`.
    virtual void send(const Owner& owner, HttpRequest request, HttpCallback callback) = 0;
};

/// Starts a request without blocking, and calls `callback` once, in a later turn of the loop.
/// Ending or renewing `owner` aborts the transfer.
void fetch(const Owner& owner, HttpRequest request, HttpCallback callback);

}  // namespace platform
