#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "tools/server/net/router.h"
#include "tools/server/net/turns.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace server {

/// What the server grants each client. A client that goes beyond it is cut off or refused at once, and no
/// other waits for it.
struct HttpBounds {
    /// From connecting, or from the end of the last answer, to the end of the headers.
    Milliseconds headers = std::chrono::seconds(5);
    /// From the end of the headers to the end of the body.
    Milliseconds body = std::chrono::seconds(10);
    /// From the end of the body to the call's turn. A call that waits longer is refused, since the game has
    /// given up on it.
    Milliseconds turn = std::chrono::seconds(5);
    /// For taking the whole answer.
    Milliseconds answer = std::chrono::seconds(10);
    /// The most connections at once, and from one address. Beyond them, the connection that has been quiet
    /// longest, of all or of that address, is cut.
    std::size_t connections = 512;
    std::size_t connectionsPerAddress = 32;
    /// The most calls of one session that wait for their turn; more are refused at once.
    std::size_t waitingCalls = 4;
    /// The most bytes of requests that arrive, wait or are worked on, and of answers that are sent. When
    /// they are full, the connections whose answers have waited longest for their clients to read them are
    /// cut to make room; a request that still goes beyond them is cut off, and a call whose turn comes while
    /// they are still full is refused. Each worker may make one answer beyond them.
    std::size_t bytes = std::size_t{64} << 20;
    /// Of `bytes`, the most that one address may hold. A request is refused at once when its address would
    /// hold more than the room that is left to the others.
    std::size_t bytesPerAddress = std::size_t{16} << 20;
    /// The threads that answer the calls of logged-in players, and those that answer the others.
    std::size_t workers = 4;
    std::size_t anonymousWorkers = 2;
};

/// Serves a gateway, and the game's reachability probe, on the loopback interface while it lives. One thread
/// owns every connection and takes whole requests; the calls among them are answered by the workers in fair
/// turns (`Turns`), while their connections wait aside. The calls of logged-in players have workers of their
/// own, so that no anonymous call holds them up.
class HttpServer {
public:
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr const char* GATEWAY_PATH = Router::GATEWAY_PATH;
    static constexpr int DEFAULT_PORT = 47615;
    static constexpr int ANY_PORT = 0;
    static constexpr std::size_t LARGEST_REQUEST = Router::LARGEST_REQUEST;
    /// The most bytes of the request line and the headers.
    static constexpr std::size_t LONGEST_HEAD = 16 * 1024;

    /// Returns once requests are taken. Throws a `std::runtime_error` when the port is in use.
    HttpServer(Gateway& gateway, int port, HttpBounds bounds = {});
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    /// Refuses connections from then on, finishes the calls that are being answered, and refuses those
    /// that wait.
    ~HttpServer();

    int port() const { return mPort; }

private:
    using Clock = std::chrono::steady_clock;

    /// A connection, and a request on it, as the library tells of them.
    struct Link;
    struct Exchange;
    /// What the library calls.
    struct Callbacks;

    /// What the requests and answers of one address hold, against `HttpBounds::bytesPerAddress`.
    class Budget {
    public:
        explicit Budget(const HttpBounds& bounds) : mBounds(bounds) {}

        /// Whether there is room for the bytes now, and the address would hold no more than it leaves free
        /// to the others.
        bool fits(const std::string& address, std::size_t bytes);
        /// False, and nothing is taken, when there is no room.
        bool take(const std::string& address, std::size_t bytes);
        /// Whether what the address or all hold, beside `own`, leaves no room.
        bool isFull(const std::string& address, std::size_t own);
        /// Whether the bytes fit in what the address may hold, whatever the others hold.
        bool fitsShare(const std::string& address, std::size_t bytes);
        /// Takes what a worker has made, room or not.
        void charge(const std::string& address, std::size_t bytes);
        void give(const std::string& address, std::size_t bytes);

    private:
        std::size_t heldBy(const std::string& address) const;

        const HttpBounds& mBounds;
        std::mutex mMutex;
        std::size_t mHeld = 0;
        std::map<std::string, std::size_t> mHeldBy;
    };

    /// The request's head has arrived; false cuts the connection off.
    bool begin(Link& link, const char* url, const char* method, void** exchange);
    bool receive(Exchange& exchange, const char* upload, std::size_t* uploadSize);
    /// Sets the connection aside until a worker has answered its call.
    void setAside(Exchange& exchange);
    /// Once a worker has answered, or the client has gone.
    void comeBack(Exchange& exchange);
    /// One turn of the call's work; true when another is needed.
    bool work(Exchange& exchange);
    /// Whether the call's client still waits for it, and there is room to make its answer.
    bool isWanted(const Exchange& exchange);
    void finish(Exchange& exchange, HttpAnswer answer);
    /// `closes` ends the connection once the answer has left.
    bool respond(Link& link, HttpAnswer answer, bool closes = false);
    void complete(Link& link, Exchange* exchange);
    void setDeadline(Link& link, Milliseconds after);
    /// Notes that bytes of a request have arrived on the link, or an answer has left.
    void hear(Link& link);
    /// Cuts the connection that has been quiet longest when `made` is one too many, of its address or of
    /// all. Those whose calls wait aside are spared. Under the links' lock.
    void makeRoom(const Link& made);
    /// Cuts the connections whose answers have waited longest for their client to read them, until there is
    /// room or none is left, and gives their room back at once; true when there is room. `hasRoom` is asked
    /// under the links' lock.
    bool cutSlowestReaders(const std::function<bool()>& hasRoom);
    /// Under the links' lock.
    void cut(Link& link);
    /// Cuts off the connections that are past their deadline.
    void watchDeadlines(const std::stop_token& stop);

    Router mRouter;
    HttpBounds mBounds;
    Budget mBudget;
    Turns mPlayerTurns;
    Turns mAnonymousTurns;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> mDaemon;
    int mPort = ANY_PORT;

    /// Guards the links, and the deadlines in them.
    std::mutex mLinksMutex;
    std::map<Link*, std::unique_ptr<Link>> mLinks;
    /// A plain one: the kind that waits on a stop token copies a shared pointer at every tick, and under the
    /// sanitizers that copy's type check needs a free descriptor, which a server out of them does not have.
    std::condition_variable mWatchTick;
    /// When the watcher wakes next, unless a sooner deadline wakes it.
    Clock::time_point mNextWatch = Clock::time_point::min();
    std::atomic<bool> mStopping = false;
    /// Requests whose connection waits aside for a worker.
    std::size_t mAside = 0;
    std::condition_variable mAsideChanged;
    std::jthread mWatch;
};

}  // namespace server
