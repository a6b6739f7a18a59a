#pragma once

#include <functional>
#include <mutex>

#include "platform/data/remoting.h"
#include "tools/server/services/call.h"

namespace server {

Seconds systemTime();

struct GatewaySettings {
    std::string databasePath;
    Catalogue catalogue;
    HashCost hashCost = HashCost::Interactive;
    /// Called on the thread that serves a request.
    std::function<Seconds()> clock = systemTime;
};

/// The whole server but for its transport. All of its state is in the database, sessions too, so a running
/// game does not notice a restart.
class Gateway {
public:
    explicit Gateway(GatewaySettings settings);

    /// Answers a remoting packet, on any thread. Each call is one transaction, and is answered with its
    /// result, a `VO_Error` or a fault. Throws a `DataError` when `request` is no packet.
    Bytes handle(std::string_view sessionId, ByteView request);

private:
    RemotingAnswer answer(std::string_view sessionId, const RemotingCall& request);

    GatewaySettings mSettings;
    Database mDatabase;
    std::mutex mMutex;
};

}  // namespace server
