#pragma once

#include <string>

#include "tools/server/net/gateway.h"

namespace server {

/// An HTTP status with its reason phrase.
struct HttpStatus {
    int code;
    const char* reason;
};

inline constexpr HttpStatus OK{200, "OK"};
inline constexpr HttpStatus BAD_REQUEST{400, "Bad Request"};
inline constexpr HttpStatus NOT_FOUND{404, "Not Found"};
inline constexpr HttpStatus LENGTH_REQUIRED{411, "Length Required"};
inline constexpr HttpStatus PAYLOAD_TOO_LARGE{413, "Payload Too Large"};
inline constexpr HttpStatus UNSUPPORTED_TYPE{415, "Unsupported Media Type"};
inline constexpr HttpStatus TOO_MANY_REQUESTS{429, "Too Many Requests"};
inline constexpr HttpStatus HEADERS_TOO_LARGE{431, "Request Header Fields Too Large"};
inline constexpr HttpStatus INTERNAL_ERROR{500, "Internal Server Error"};
inline constexpr HttpStatus UNAVAILABLE{503, "Service Unavailable"};

/// What the router needs of a request that has arrived: its line, the headers that matter, and the body.
struct ArrivedRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string contentEncoding;
    /// The query's "SID".
    std::string sessionId;
    std::string client;
    std::string body;
};

struct HttpAnswer {
    HttpStatus status = OK;
    std::string contentType = "text/plain";
    std::string body;
};

/// The answer to a call while it is made, one message of its packet at a time.
class PendingAnswer {
public:
    explicit PendingAnswer(HttpAnswer answer) : mAnswer(std::move(answer)) {}
    explicit PendingAnswer(Gateway::Packet packet) : mPacket(std::move(packet)) {}

    /// Makes the next part, and tells whether another is left.
    bool step();
    HttpAnswer take() { return std::move(mAnswer); }

private:
    std::optional<Gateway::Packet> mPacket;
    HttpAnswer mAnswer;
};

/// Answers the game's reachability probe and its calls to the gateway. It works on whole requests and
/// answers, and never touches a socket, so a client that dawdles holds up none of its threads.
class Router {
public:
    static constexpr const char* GATEWAY_PATH = "/vantrel.gateway.php";
    /// Room for the ledger of a player who has solved every puzzle offline.
    static constexpr std::size_t LARGEST_REQUEST = 8 * 1024 * 1024;

    explicit Router(Gateway& gateway) : mGateway(gateway) {}

    /// Whether the request is a call, whose body the gateway must read. Every other request is answered
    /// by `screen` at once.
    static bool isCall(const ArrivedRequest& request);
    /// The answer to a request that is no call, or to a call of a type that the gateway does not read.
    static std::optional<HttpAnswer> screen(const ArrivedRequest& request);

    /// Begins to answer a call, on any thread; the answer is whole at once when the call is no packet.
    PendingAnswer begin(const ArrivedRequest& call) const;
    /// The player of the session, when the gateway knows him already.
    std::optional<Id> knownPlayer(const ArrivedRequest& call) const;

private:
    Gateway& mGateway;
};

}  // namespace server
