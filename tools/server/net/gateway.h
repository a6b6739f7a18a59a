#pragma once

#include <deque>
#include <functional>
#include <map>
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
    Quotas quotas;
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

    /// A packet whose calls are answered one at a time, so that each may wait for its own turn.
    class Packet {
    public:
        /// Throws a `DataError` when `request` is no packet.
        Packet(Gateway& gateway, Caller caller, ByteView request);

        /// Answers the next call, and tells whether another is left.
        bool answerNext();
        Bytes answers() const { return encodeRemotingAnswers(mAnswers); }

    private:
        Gateway& mGateway;
        Caller mCaller;
        std::vector<RemotingCall> mCalls;
        std::vector<RemotingAnswer> mAnswers;
    };

    /// Answers a remoting packet, on any thread. Each call is one transaction, and is answered with its
    /// result, a `VO_Error` or a fault. Throws a `DataError` when `request` is no packet.
    Bytes handle(const Caller& caller, ByteView request);
    /// The player whom a login has bound to the session, as the calls answered so far have found; at once
    /// and on any thread, without the store.
    std::optional<Id> knownPlayer(std::string_view sessionId);

private:
    /// Sessions whose player is remembered; beyond them the oldest are forgotten, and the next call of
    /// each finds it again.
    static constexpr std::size_t REMEMBERED_SESSIONS = 4096;

    RemotingAnswer answer(const Caller& caller, const RemotingCall& request);
    /// Serves the call in one transaction under the store's lock.
    template <class Serve>
    auto serve(const Caller& caller, const RemotingCall& request, const PasswordOutcome& password,
               Serve&& serve);
    PasswordOutcome work(const PasswordWork& work);
    void remember(const std::string& session, std::optional<Id> player);

    GatewaySettings mSettings;
    Database mDatabase;
    std::mutex mMutex;
    std::counting_semaphore<PASSWORD_WORKERS> mPasswordWorkers{PASSWORD_WORKERS};
    std::mutex mSessionsMutex;
    /// By the fingerprint of the session id, with the order in which they were found.
    std::map<std::string, Id> mPlayers;
    std::deque<std::string> mPlayersFound;
};

}  // namespace server
