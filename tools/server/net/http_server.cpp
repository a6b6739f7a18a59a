#include "tools/server/net/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <malloc.h>
#include <microhttpd.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <stop_token>
#include <utility>

#include "platform/runtime/trace.h"

namespace server {
namespace {

/// Each connection's own memory, for its head and the bytes as they pass. The library refuses a head that
/// does not fit, so this bounds the whole head as it arrives, spaces and all.
constexpr std::size_t CONNECTION_MEMORY = HttpServer::LONGEST_HEAD + 4 * 1024;
/// A call whose request was larger hands the memory that its work made back to the system when it ends, since
/// the allocator keeps it otherwise, and the server at rest would stay as large as at its busiest.
constexpr std::size_t LARGE_REQUEST = std::size_t{1} << 20;
/// Connections that the library takes beyond the bound, so that the quietest can be cut to make room.
constexpr unsigned SPARE_CONNECTIONS = 64;
/// What the request line takes beside the method and the path, and what a header line takes beside its name
/// and value.
constexpr std::size_t REQUEST_LINE_EXTRA = 12;
constexpr std::size_t HEADER_LINE_EXTRA = 4;

std::string textOf(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(),
                  text.size());
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text.data(),
                  text.size());
    }
    return text.data();
}

std::string valueOf(MHD_Connection* connection, MHD_ValueKind kind, const char* key) {
    const char* value = MHD_lookup_connection_value(connection, kind, key);
    return value ? value : "";
}

MHD_Result countHeader(void* length, MHD_ValueKind, const char* key, const char* value) {
    *static_cast<std::size_t*>(length) +=
        std::strlen(key) + (value ? std::strlen(value) : 0) + HEADER_LINE_EXTRA;
    return MHD_YES;
}

/// What the library has kept of the head: the headers and the query's arguments, each with what parts them.
std::size_t headLength(MHD_Connection* connection, const char* url, const char* method) {
    std::size_t length = std::strlen(url) + std::strlen(method) + REQUEST_LINE_EXTRA;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, countHeader, &length);
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, countHeader, &length);
    return length;
}

/// Whether the client has closed its end. One that only shuts down its sending side is taken as gone too,
/// since an HTTP client that waits for an answer does not.
bool hasClosed(int socket) {
    pollfd polled{.fd = socket, .events = POLLRDHUP};
    return poll(&polled, 1, 0) > 0 && (polled.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// Nothing when the length is not a number.
std::optional<std::size_t> declaredLength(MHD_Connection* connection) {
    const std::string text = valueOf(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

HttpAnswer refusal(HttpStatus status) {
    return {.status = status};
}

}  // namespace

struct HttpServer::Exchange {
    Link& link;
    ArrivedRequest request;
    /// What it holds of the budget.
    std::size_t held = 0;
    /// When the whole request had arrived.
    Clock::time_point arrived;
    std::optional<PendingAnswer> pending;
    std::optional<HttpAnswer> answer;
    /// Whether its connection waits aside.
    bool isAside = false;
    /// When its answer was handed to the library, which sends it as fast as the client reads.
    std::optional<Clock::time_point> answered;
};

struct HttpServer::Link {
    MHD_Connection* connection;
    int socket;
    std::string address;
    /// No deadline while a worker answers.
    std::optional<Clock::time_point> deadline;
    /// When it was made, when the last bytes of a request arrived, or when the last answer was sent.
    Clock::time_point heard;
    /// Whether it has been cut to make room.
    bool isCut = false;
    /// The request that is under way.
    std::unique_ptr<Exchange> exchange;
};

struct HttpServer::Callbacks {
    static MHD_Result onRequest(void* server, MHD_Connection* connection, const char* url, const char* method,
                                const char*, const char* upload, std::size_t* uploadSize, void** exchange) {
        auto& self = *static_cast<HttpServer*>(server);
        const bool goesOn = *exchange ? self.receive(*static_cast<Exchange*>(*exchange), upload, uploadSize)
                                      : self.begin(linkOf(connection), url, method, exchange);
        return goesOn ? MHD_YES : MHD_NO;
    }

    static void onCompleted(void* server, MHD_Connection* connection, void** exchange,
                            MHD_RequestTerminationCode) {
        static_cast<HttpServer*>(server)->complete(linkOf(connection), static_cast<Exchange*>(*exchange));
    }

    static void onConnection(void* server, MHD_Connection* connection, void** link,
                             MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<HttpServer*>(server);
        const std::scoped_lock lock(self.mLinksMutex);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            self.mLinks.erase(static_cast<Link*>(*link));
            return;
        }
        const MHD_ConnectionInfo* address =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        const MHD_ConnectionInfo* socket =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const Clock::time_point now = Clock::now();
        auto made = std::make_unique<Link>(Link{.connection = connection,
                                                .socket = socket->connect_fd,
                                                .address = textOf(address->client_addr),
                                                .deadline = now + self.mBounds.headers,
                                                .heard = now});
        *link = made.get();
        if (made->deadline < self.mNextWatch) self.mWatchTick.notify_all();
        self.makeRoom(*made);
        self.mLinks.emplace(made.get(), std::move(made));
    }

    static Link& linkOf(MHD_Connection* connection) {
        return *static_cast<Link*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }
};

bool HttpServer::Budget::fits(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mMutex);
    const auto byAddress = mHeldBy.find(address);
    const std::size_t ownAfter = (byAddress == mHeldBy.end() ? 0 : byAddress->second) + bytes;
    const std::size_t allAfter = mHeld + bytes;
    return allAfter <= mBounds.bytes && ownAfter <= mBounds.bytesPerAddress &&
           ownAfter <= mBounds.bytes - allAfter;
}

bool HttpServer::Budget::take(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mMutex);
    std::size_t& byAddress = mHeldBy[address];
    if (mHeld + bytes > mBounds.bytes || byAddress + bytes > mBounds.bytesPerAddress) {
        if (byAddress == 0) mHeldBy.erase(address);
        return false;
    }
    mHeld += bytes;
    byAddress += bytes;
    return true;
}

bool HttpServer::Budget::isFull(const std::string& address, std::size_t own) {
    const std::scoped_lock lock(mMutex);
    return mHeld - own >= mBounds.bytes || heldBy(address) - own >= mBounds.bytesPerAddress;
}

bool HttpServer::Budget::fitsShare(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mMutex);
    return heldBy(address) + bytes <= mBounds.bytesPerAddress;
}

std::size_t HttpServer::Budget::heldBy(const std::string& address) const {
    const auto byAddress = mHeldBy.find(address);
    return byAddress == mHeldBy.end() ? 0 : byAddress->second;
}

void HttpServer::Budget::charge(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mMutex);
    mHeld += bytes;
    mHeldBy[address] += bytes;
}

void HttpServer::Budget::give(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mMutex);
    mHeld -= bytes;
    std::size_t& byAddress = mHeldBy[address];
    byAddress -= bytes;
    if (byAddress == 0) mHeldBy.erase(address);
}

HttpServer::HttpServer(Gateway& gateway, int port, HttpBounds bounds)
    : mRouter(gateway),
      mBounds(bounds),
      mBudget(mBounds),
      mPlayerTurns(bounds.workers, bounds.waitingCalls),
      mAnonymousTurns(bounds.anonymousWorkers, bounds.waitingCalls),
      mDaemon(nullptr, MHD_stop_daemon) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, HOST, &address.sin_addr);
    const auto idleSeconds =
        std::chrono::ceil<std::chrono::seconds>(std::max({bounds.headers, bounds.body, bounds.answer}));
    mDaemon.reset(MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
        &Callbacks::onRequest, this, MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_CONNECTION_LIMIT,
        static_cast<unsigned>(bounds.connections) + SPARE_CONNECTIONS, MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned>(idleSeconds.count()), MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY,
        MHD_OPTION_LISTEN_BACKLOG_SIZE, static_cast<unsigned>(SOMAXCONN), MHD_OPTION_NOTIFY_COMPLETED,
        &Callbacks::onCompleted, this, MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::onConnection, this,
        MHD_OPTION_END));
    if (!mDaemon) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, port));
    mPort = MHD_get_daemon_info(mDaemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
    mWatch = std::jthread([this](const std::stop_token& stop) { watchDeadlines(stop); });
}

HttpServer::~HttpServer() {
    // The library has let go of the listening socket, but it may be closed only once the library stops.
    const MHD_socket listening = MHD_quiesce_daemon(mDaemon.get());
    mStopping = true;
    // Those that wait are refused, so that no connection is left aside when the library stops.
    for (Turns* turns : {&mPlayerTurns, &mAnonymousTurns}) {
        for (const Turns::Job& waiting : turns->stop()) waiting();
    }
    std::unique_lock lock(mLinksMutex);
    mAsideChanged.wait(lock, [this] { return mAside == 0; });
    lock.unlock();
    mDaemon.reset();
    if (listening != MHD_INVALID_SOCKET) ::close(listening);
}

bool HttpServer::begin(Link& link, const char* url, const char* method, void** exchange) {
    setDeadline(link, mBounds.body);
    MHD_Connection* connection = link.connection;
    ArrivedRequest request{
        .method = method,
        .path = url,
        .contentType = valueOf(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE),
        .contentEncoding = valueOf(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_ENCODING),
        .sessionId = valueOf(connection, MHD_GET_ARGUMENT_KIND, "SID"),
        .client = link.address,
    };
    if (headLength(connection, url, method) > LONGEST_HEAD)
        return respond(link, refusal(HEADERS_TOO_LARGE), true);
    if (std::optional<HttpAnswer> answer = Router::screen(request)) return respond(link, std::move(*answer));

    // Only a declared length tells where a body ends before it has arrived.
    if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING)) {
        return respond(link, refusal(LENGTH_REQUIRED));
    }
    const std::optional<std::size_t> length = declaredLength(connection);
    if (!length) return respond(link, refusal(BAD_REQUEST));
    if (*length > LARGEST_REQUEST) return respond(link, refusal(PAYLOAD_TOO_LARGE));
    // Room is taken as the body arrives, since a client may declare much and send nothing.
    const bool fits = mBudget.fitsShare(link.address, *length) &&
                      cutSlowestReaders([&] { return mBudget.fits(link.address, *length); });
    if (!fits) return respond(link, refusal(UNAVAILABLE));

    const std::scoped_lock lock(mLinksMutex);
    link.exchange = std::make_unique<Exchange>(link, std::move(request));
    *exchange = link.exchange.get();
    return true;
}

bool HttpServer::receive(Exchange& exchange, const char* upload, std::size_t* uploadSize) {
    if (exchange.answer) {
        comeBack(exchange);
        {
            const std::scoped_lock lock(mLinksMutex);
            exchange.answered = Clock::now();
        }
        // Handed on, so that the library alone holds the answer while it is sent.
        return respond(exchange.link, *std::exchange(exchange.answer, HttpAnswer()));
    }
    if (*uploadSize > 0) {
        const std::string& address = exchange.link.address;
        const bool taken = mBudget.fitsShare(address, *uploadSize) &&
                           cutSlowestReaders([&] { return mBudget.take(address, *uploadSize); });
        // Cut off, since the library cannot answer before the body has arrived.
        if (!taken) return false;
        exchange.held += *uploadSize;
        exchange.request.body.append(upload, *uploadSize);
        *uploadSize = 0;
        hear(exchange.link);
        return true;
    }
    exchange.arrived = Clock::now();
    setAside(exchange);
    return true;
}

void HttpServer::setAside(Exchange& exchange) {
    {
        const std::scoped_lock lock(mLinksMutex);
        exchange.link.deadline.reset();
        exchange.isAside = true;
        ++mAside;
    }
    // Set aside before it is handed on, so that a worker never wakes a connection that is not asleep.
    MHD_suspend_connection(exchange.link.connection);
    const std::optional<Id> player = mRouter.knownPlayer(exchange.request);
    Turns& turns = player ? mPlayerTurns : mAnonymousTurns;
    const bool taken = turns.submit(player ? std::to_string(*player) : exchange.link.address,
                                    exchange.request.sessionId, [this, &exchange] { return work(exchange); });
    if (!taken) {
        exchange.answer = refusal(TOO_MANY_REQUESTS);
        MHD_resume_connection(exchange.link.connection);
    }
}

void HttpServer::comeBack(Exchange& exchange) {
    {
        const std::scoped_lock lock(mLinksMutex);
        if (!std::exchange(exchange.isAside, false)) return;
        --mAside;
    }
    mAsideChanged.notify_all();
}

bool HttpServer::work(Exchange& exchange) {
    try {
        if (!exchange.pending && isWanted(exchange)) {
            exchange.pending.emplace(mRouter.begin(exchange.request));
            exchange.request.body = std::string();
        }
        // A client may go between the calls of its packet.
        const bool goesOn = exchange.pending && !mStopping && !hasClosed(exchange.link.socket);
        if (goesOn && exchange.pending->step()) return true;
        finish(exchange, goesOn ? exchange.pending->take() : refusal(UNAVAILABLE));
    } catch (const std::exception& error) {
        // Such as memory for a password's hash; the server goes on.
        trace(fmt::format("A call has failed: {}", error.what()));
        finish(exchange, refusal(INTERNAL_ERROR));
    }
    return false;
}

bool HttpServer::isWanted(const Exchange& exchange) {
    const std::string& address = exchange.link.address;
    const auto hasRoom = [&] { return !mBudget.isFull(address, exchange.held); };
    // An answer is known only once it is made, so none is made while others fill the room.
    return !mStopping && Clock::now() - exchange.arrived <= mBounds.turn &&
           !hasClosed(exchange.link.socket) &&
           (hasRoom() || (mBudget.fitsShare(address, 0) && cutSlowestReaders(hasRoom)));
}

void HttpServer::finish(Exchange& exchange, HttpAnswer answer) {
    const std::string& address = exchange.link.address;
    exchange.pending.reset();
    if (exchange.held >= LARGE_REQUEST || answer.body.size() >= LARGE_REQUEST) malloc_trim(0);
    mBudget.give(address, exchange.held);
    exchange.request.body = std::string();
    exchange.held = answer.body.size();
    mBudget.charge(address, exchange.held);
    exchange.answer = std::move(answer);
    MHD_resume_connection(exchange.link.connection);
}

bool HttpServer::respond(Link& link, HttpAnswer answer, bool closes) {
    setDeadline(link, mBounds.answer);
    auto body = std::make_unique<std::string>(std::move(answer.body));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body.get());
    if (!response) return false;
    // The library owns it from here on, and frees it with the answer.
    static_cast<void>(body.release());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
    if (closes) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued =
        MHD_queue_response(link.connection, static_cast<unsigned>(answer.status.code), response);
    MHD_destroy_response(response);
    return queued == MHD_YES;
}

void HttpServer::complete(Link& link, Exchange* exchange) {
    setDeadline(link, mBounds.headers);
    hear(link);
    if (!exchange) return;
    // The client may have gone while it waited.
    comeBack(*exchange);
    std::unique_ptr<Exchange> ended;
    {
        const std::scoped_lock lock(mLinksMutex);
        ended = std::move(link.exchange);
    }
    mBudget.give(link.address, ended->held);
}

void HttpServer::setDeadline(Link& link, Milliseconds after) {
    const std::scoped_lock lock(mLinksMutex);
    link.deadline = Clock::now() + after;
    if (*link.deadline < mNextWatch) mWatchTick.notify_all();
}

void HttpServer::hear(Link& link) {
    const std::scoped_lock lock(mLinksMutex);
    link.heard = Clock::now();
}

void HttpServer::makeRoom(const Link& made) {
    const auto isOpen = [](const auto& entry) { return !entry.second->isCut; };
    const auto isOwn = [&](const auto& entry) {
        return isOpen(entry) && entry.second->address == made.address;
    };
    const bool tooManyOwn =
        static_cast<std::size_t>(std::ranges::count_if(mLinks, isOwn)) >= mBounds.connectionsPerAddress;
    if (!tooManyOwn && static_cast<std::size_t>(std::ranges::count_if(mLinks, isOpen)) < mBounds.connections)
        return;

    Link* quietest = nullptr;
    for (const auto& entry : mLinks) {
        Link& link = *entry.second;
        const bool isAside = link.exchange && link.exchange->isAside;
        if (!isOpen(entry) || isAside || (tooManyOwn && !isOwn(entry))) continue;
        if (!quietest || link.heard < quietest->heard) quietest = &link;
    }
    if (quietest) cut(*quietest);
}

bool HttpServer::cutSlowestReaders(const std::function<bool()>& hasRoom) {
    const std::scoped_lock lock(mLinksMutex);
    while (!hasRoom()) {
        Link* slowest = nullptr;
        for (const auto& [key, link] : mLinks) {
            const Exchange* exchange = link->exchange.get();
            if (link->isCut || !exchange || !exchange->answered) continue;
            if (!slowest || *exchange->answered < *slowest->exchange->answered) slowest = link.get();
        }
        if (!slowest) return false;
        cut(*slowest);
        // Its answer is dropped with the connection, on the library's thread, in a moment.
        mBudget.give(slowest->address, std::exchange(slowest->exchange->held, 0));
    }
    return true;
}

void HttpServer::cut(Link& link) {
    // As at a deadline, the library closes it on its own thread.
    shutdown(link.socket, SHUT_RDWR);
    link.isCut = true;
    link.deadline.reset();
}

void HttpServer::watchDeadlines(const std::stop_token& stop) {
    // Made before the lock is taken, since it runs at once when the stop was asked for already.
    const std::stop_callback wake(stop, [this] {
        const std::scoped_lock lock(mLinksMutex);
        mWatchTick.notify_all();
    });
    std::unique_lock lock(mLinksMutex);
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        mNextWatch = Clock::time_point::max();
        for (auto& [key, link] : mLinks) {
            if (!link->deadline) continue;
            if (*link->deadline > now) {
                mNextWatch = std::min(mNextWatch, *link->deadline);
                continue;
            }
            // The library sees the connection end, and closes it, on its own thread. The link, and so the
            // socket, lives until then.
            shutdown(link->socket, SHUT_RDWR);
            link->deadline.reset();
        }
        // Woken early by a deadline that comes sooner, or by the stop.
        if (mNextWatch == Clock::time_point::max()) {
            mWatchTick.wait(lock);
        } else {
            mWatchTick.wait_until(lock, mNextWatch);
        }
    }
}

}  // namespace server
