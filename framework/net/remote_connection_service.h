#pragma once

#include <deque>

#include "framework/kelvane.h"
#include "platform/net/remoting_connection.h"

namespace kelvane {

/// How a call ended, as far as the game can know.
enum class CallOutcome {
    /// The server answered with a result.
    Answered,
    /// The server said no: a fault record, or an error record in place of a result.
    Refused,
    /// No byte of the call reached the server, which therefore did nothing.
    NotSent,
    /// The call was sent and no whole answer came: the server may or may not have carried it out.
    Unknown,
};

/// What the gateway tells of one call.
struct RemoteConnectionServiceEvent {
    using Type = EventType<RemoteConnectionServiceEvent>;

    static constexpr std::string_view NAME = "RemoteConnectionServiceEvent";
    /// A result has arrived.
    static constexpr Type LOADED{"RemoteConnectionServiceEventLoaded"};
    /// A result is ready for the caller.
    static constexpr Type READY{"RemoteConnectionServiceEventReady"};
    static constexpr Type FAULT{"RemoteConnectionServiceEventFault"};

    /// The wire name of the call.
    std::string method;
    /// The result; for a fault, the server's fault object or a text that names the failure.
    Value data;
    CallOutcome outcome = CallOutcome::Answered;
};

/// A remoting connection that keeps one call on the wire, and the others waiting in their order.
class RemoteConnectionService : public RemotingConnection {
public:
    using Type = RemoteConnectionServiceEvent::Type;

    explicit RemoteConnectionService(std::string gatewayURL, Type loadedEvent = {}, Type readyEvent = {},
                                     Type faultEvent = {});

    void sendCall(std::string method, Value::Array args, std::vector<RemotingHeader> headers = {});

    template <class... Arguments>
    void send(std::string method, const Arguments&... arguments) {
        sendCall(std::move(method), {Value(arguments)...});
    }

    /// Completes the call on the wire with `result`.
    void handleLoaderDataReady(const Value& result);

    /// While false, a result only raises the loaded event, and its call stays on the wire until
    /// `handleLoaderDataReady`.
    bool handleReady = true;
    /// The last result.
    Value data;

private:
    struct Call {
        std::string method;
        Value::Array arguments;
        std::vector<RemotingHeader> headers;
    };

    void sendNextCall();
    void handleResult(const Value& result);
    void complete(const Type& event, const Value& data, CallOutcome outcome);

    Type mLoadedEvent;
    Type mReadyEvent;
    Type mFaultEvent;
    Responder mResponder;
    std::optional<std::string> mCurrentMethod;
    std::deque<Call> mWaiting;
};

/// The connection to the game's gateway script.
class AMFPHPService final : public RemoteConnectionService {
public:
    explicit AMFPHPService(std::string gatewayURL)
        : RemoteConnectionService(std::move(gatewayURL), RemoteConnectionServiceEvent::LOADED,
                                  RemoteConnectionServiceEvent::READY, RemoteConnectionServiceEvent::FAULT) {}
};

}  // namespace kelvane
