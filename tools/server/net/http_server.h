#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include "tools/server/net/request_head.h"
#include "tools/server/net/router.h"

namespace httplib {
class ThreadPool;
}

namespace server {

/// What the server grants each client. A client that goes beyond it is cut off, and no other waits for it.
struct HttpBounds {
    /// From connecting to the end of the headers.
    Milliseconds headers = std::chrono::seconds(5);
    /// From the end of the headers to the end of the body.
    Milliseconds body = std::chrono::seconds(10);
    /// For taking the whole answer.
    Milliseconds answer = std::chrono::seconds(10);
    /// The most connections at once. One more, or a request that takes the bytes beyond `bytes`, cuts off the
    /// connection that has waited longest: a client that dawdles is always that one sooner or later, and an
    /// honest one is through in a moment.
    std::size_t connections = 512;
    /// The most bytes of requests that are held while they arrive.
    std::size_t bytes = std::size_t{64} << 20;
};

/// Serves a gateway, and the game's reachability probe, on the loopback interface while it lives. One thread
/// owns every connection, waiting on all of them at once; a few others answer requests that have arrived
/// whole.
class HttpServer {
public:
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr const char* GATEWAY_PATH = "/vantrel.gateway.php";
    static constexpr int DEFAULT_PORT = 47615;
    static constexpr int ANY_PORT = 0;
    /// Room for the ledger of a player who has solved every puzzle offline.
    static constexpr std::size_t LARGEST_REQUEST = 8 * 1024 * 1024;

    /// Returns once requests are taken. Throws a `std::runtime_error` when the port is in use.
    HttpServer(Gateway& gateway, int port, HttpBounds bounds = {});
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    /// Refuses connections from then on, and finishes the requests that are being answered.
    ~HttpServer();

    int port() const { return mPort; }

private:
    using Clock = std::chrono::steady_clock;

    class Descriptor {
    public:
        explicit Descriptor(int descriptor = -1) : mDescriptor(descriptor) {}
        Descriptor(Descriptor&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
        Descriptor& operator=(Descriptor&& other) noexcept;
        ~Descriptor();

        int get() const { return mDescriptor; }
        bool isOpen() const { return mDescriptor >= 0; }

    private:
        int mDescriptor;
    };

    /// A connection waits for the request line and the headers, then the body; a worker answers the request,
    /// and then the answer is sent.
    enum class Stage { Head, Body, Working, Answering };

    struct Connection {
        Descriptor socket;
        Endpoint client;
        Clock::time_point deadline;
        Stage stage = Stage::Head;
        /// The request as it arrives, then the answer as it leaves.
        std::string bytes;
        /// Of the whole request, once its head is known.
        std::size_t requestLength = 0;
        std::size_t written = 0;

        bool isReceiving() const { return stage == Stage::Head || stage == Stage::Body; }
    };

    /// Connections by the order of their arrival, which is that of their ages.
    using Connections = std::map<std::uint64_t, Connection>;

    void serve();
    /// Once it is asked to stop, only the requests that are being answered go on.
    bool hasStopped();
    void acceptAll(Clock::time_point now);
    void receive(Connections::iterator connection, Clock::time_point now);
    void readHeadOf(Connections::iterator connection, Clock::time_point now);
    void send(Connections::iterator connection);
    void answer(Connections::iterator connection);
    void takeAnswers(Clock::time_point now);
    void respond(Connections::iterator connection, HttpStatus status, Clock::time_point now);
    void startAnswering(Connection& connection, std::string answer, Clock::time_point now);
    void endOverdue(Clock::time_point now);
    void close(Connections::iterator connection);
    void makeRoom();
    int waitingTime(Clock::time_point now) const;
    void wake() const;

    Router mRouter;
    HttpBounds mBounds;
    Descriptor mListener;
    Descriptor mWakeUp;
    int mPort = ANY_PORT;
    Connections mConnections;
    std::uint64_t mArrivals = 0;
    /// Of the requests that are arriving.
    std::size_t mHeldBytes = 0;
    std::unique_ptr<httplib::ThreadPool> mWorkers;
    std::mutex mAnswersMutex;
    std::vector<std::pair<std::uint64_t, std::string>> mAnswers;
    std::atomic<bool> mStopping = false;
    std::thread mThread;
};

}  // namespace server
