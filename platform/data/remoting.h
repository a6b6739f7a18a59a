#pragma once

#include "platform/data/value.h"

/// The AMF remoting packets that a client and its gateway exchange over HTTP.
///
/// Packets are written in version 3 with AMF3 values; a call's packet carries the call's headers. Reading
/// also takes AMF0 values, gives every call of a packet the packet's headers, and throws a `DataError` on bad
/// input.
namespace platform {

inline constexpr std::string_view REMOTING_CONTENT_TYPE = "application/x-amf";

/// What a packet says of all its calls, such as the `changeId` that makes a change's repeat harmless. A
/// reader that does not know a header passes over it unless `mustUnderstand` is set.
struct RemotingHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

struct RemotingCall {
    /// The wire name, such as "PlayerServices.checkEmail".
    std::string target;
    /// What the answer will be addressed to, such as "/1".
    std::string responseId;
    Value::Array arguments;
    std::vector<RemotingHeader> headers;
};

struct RemotingAnswer {
    std::string responseId;
    /// Whether `body` is the server's fault object, and not a result.
    bool fault = false;
    Value body;
};

Bytes encodeRemotingCall(const RemotingCall& call);
std::vector<RemotingCall> decodeRemotingCalls(ByteView packet);

Bytes encodeRemotingAnswers(const std::vector<RemotingAnswer>& answers);
/// Leaves out messages that are neither a result nor a fault, such as a server's debug notes.
std::vector<RemotingAnswer> decodeRemotingAnswers(ByteView packet);

}  // namespace platform
