#pragma once

#include <functional>
#include <mutex>
#include <semaphore>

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

/// Who sends a packet.
struct Caller {
    std::string address;
    std::string sessionId;
};

/// The whole server but for its transport. All of its state is in the database, sessions too, so a running
/// game does not notice a restart.
class Gateway {
public:
    explicit Gateway(GatewaySettings settings);

    /// How many passwords are hashed or checked at once. Each takes a core and, at full cost, 64 MiB.
    static constexpr std::ptrdiff_t PASSWORD_WORKERS = 2;

    /// Answers a remoting packet, on any thread. Each call is one transaction, and is answered with its
    /// result, a `VO_Error` or a fault. Throws a `DataError` when `request` is no packet.
    Bytes handle(const Caller& caller, ByteView request);

private:
    RemotingAnswer answer(const Caller& caller, const RemotingCall& request);
    /// Serves the call in one transaction under the store's lock.
    template <class Serve>
    auto serve(const Caller& caller, const RemotingCall& request, const PasswordOutcome& password,
               Serve&& serve);
    PasswordOutcome work(const PasswordWork& work);

    GatewaySettings mSettings;
    Database mDatabase;
    std::mutex mMutex;
    std::counting_semaphore<PASSWORD_WORKERS> mPasswordWorkers{PASSWORD_WORKERS};
};

}  // namespace server
