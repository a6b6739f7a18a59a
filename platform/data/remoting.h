#pragma once

#include "platform/data/value.h"

/// The AMF remoting packets that a client and its gateway exchange over HTTP.
///
/// Packets are written in version 3, without headers and with AMF3 values. Reading also takes AMF0 values,
/// passes over headers, and throws a `DataError` on bad input.
namespace platform {

inline constexpr std::string_view REMOTING_CONTENT_TYPE = "application/x-amf";

struct RemotingCall {
    /// The wire name, such as "PlayerServices.checkEmail".
    std::string target;
    /// What the answer will be addressed to, such as "/1".
    std::string responseId;
    Value::Array arguments;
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
