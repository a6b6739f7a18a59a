#pragma once

#include "platform/data/remoting.h"
#include "platform/data/value.h"
#include "platform/net/http.h"
#include "platform/runtime/events.h"

namespace platform {

/// Where the server's answer to a call goes.
struct Responder {
    std::function<void(const Value& result)> onResult;
    std::function<void(const Value& fault)> onFault;
};

/// A client of an AMF remoting gateway. Each call is one HTTP request and ends, in a later turn of the
/// loop, in exactly one of five ways: its responder's result or fault, `STATUS`, `IO_ERROR` or `NOT_SENT`.
class RemotingConnection : public EventDispatcher {
public:
    /// The gateway was reached, or tried for long enough, and gave no usable answer. Carries a status code.
    static constexpr EventType<std::string> STATUS{"remotingStatus"};
    /// The connection broke after the call may have reached the gateway.
    static constexpr EventType<> IO_ERROR{"ioError"};
    /// No byte of the call reached the gateway, which therefore did nothing.
    static constexpr EventType<> NOT_SENT{"notSent"};

    static constexpr std::string_view CALL_FAILED = "Call.Failed";
    static constexpr std::string_view CALL_TIMED_OUT = "Call.TimedOut";
    static constexpr std::string_view CALL_BAD_ANSWER = "Call.BadAnswer";
    /// The header that carries the id of the change that a call makes. Such a call is not `repeatable`, since
    /// a copy that the transport sent by itself would be one that the game does not know of.
    static constexpr std::string_view CHANGE_ID_HEADER = "changeId";

    void connect(std::string url) { mUrl = std::move(url); }
    void call(std::string target, Responder responder, Value::Array arguments,
              std::vector<RemotingHeader> headers = {});

    Milliseconds httpIdleTimeout = 30s;

private:
    void handleResponse(const HttpResponse& response, std::string_view responseId,
                        const Responder& responder);

    std::string mUrl;
    int mCallCount = 0;
};

}  // namespace platform
