#include "tools/server/net/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr std::size_t WORKERS = 4;
constexpr std::size_t RECEIVED_AT_ONCE = 64 * 1024;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

int listenOn(int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A restart need not wait for the old connections to time out. Without SO_REUSEPORT, no second server
    // can share the port.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, HttpServer::HOST, &address.sin_addr);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        ::close(listener);
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HttpServer::HOST, port));
    }
    return listener;
}

Endpoint endpointOf(const sockaddr_in& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    return {text.data(), ntohs(address.sin_port)};
}

Endpoint localEndpoint(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return endpointOf(address);
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

std::string plainAnswer(HttpStatus status) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status.code,
                       status.reason);
}

}  // namespace

HttpServer::Descriptor& HttpServer::Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (isOpen()) ::close(mDescriptor);
        mDescriptor = std::exchange(other.mDescriptor, -1);
    }
    return *this;
}

HttpServer::Descriptor::~Descriptor() {
    if (isOpen()) ::close(mDescriptor);
}

HttpServer::HttpServer(Gateway& gateway, int port, HttpBounds bounds)
    : mRouter(gateway),
      mBounds(bounds),
      mListener(listenOn(port)),
      mWakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      mPort(localEndpoint(mListener.get()).port),
      mWorkers(std::make_unique<httplib::ThreadPool>(WORKERS)),
      mThread([this] { serve(); }) {}

HttpServer::~HttpServer() {
    mStopping = true;
    wake();
    mThread.join();
    mWorkers->shutdown();
}

void HttpServer::serve() {
    std::vector<pollfd> polled;
    std::vector<std::uint64_t> polledArrivals;
    while (!hasStopped()) {
        polled = {{.fd = mWakeUp.get(), .events = POLLIN}, {.fd = mListener.get(), .events = POLLIN}};
        polledArrivals.clear();
        for (const auto& [arrival, connection] : mConnections) {
            if (connection.stage == Stage::Working) continue;
            const short events = connection.isReceiving() ? POLLIN : POLLOUT;
            polled.push_back({.fd = connection.socket.get(), .events = events});
            polledArrivals.push_back(arrival);
        }
        if (poll(polled.data(), polled.size(), waitingTime(Clock::now())) < 0) {
            if (errno != EINTR) throw std::runtime_error("Cannot wait for the connections");
            continue;
        }

        const Clock::time_point now = Clock::now();
        if (polled[0].revents != 0) takeAnswers(now);
        if (polled[1].revents != 0) acceptAll(now);
        for (std::size_t i = 0; i < polledArrivals.size(); ++i) {
            // One that has been cut off meanwhile is not touched again.
            const auto connection = mConnections.find(polledArrivals[i]);
            if (polled[i + 2].revents == 0 || connection == mConnections.end()) continue;
            if (connection->second.isReceiving()) {
                receive(connection, now);
            } else {
                send(connection);
            }
        }
        endOverdue(now);
    }
}

bool HttpServer::hasStopped() {
    if (!mStopping) return false;
    if (mListener.isOpen()) {
        mListener = Descriptor();
        std::erase_if(mConnections, [this](const auto& entry) {
            if (entry.second.isReceiving()) mHeldBytes -= entry.second.bytes.size();
            return entry.second.isReceiving();
        });
    }
    return mConnections.empty();
}

void HttpServer::acceptAll(Clock::time_point now) {
    while (true) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        const int socket = accept4(mListener.get(), reinterpret_cast<sockaddr*>(&address), &length,
                                   SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) return;

        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        mConnections.emplace(++mArrivals, Connection{.socket = Descriptor(socket),
                                                     .client = endpointOf(address),
                                                     .deadline = now + mBounds.headers});
        makeRoom();
    }
}

void HttpServer::receive(Connections::iterator connection, Clock::time_point now) {
    Connection& receiving = connection->second;
    const std::size_t before = receiving.bytes.size();
    const std::size_t wanted =
        (receiving.stage == Stage::Head ? RequestHead::LONGEST : receiving.requestLength) - before;
    receiving.bytes.resize(before + std::min(wanted, RECEIVED_AT_ONCE));
    const ssize_t count =
        recv(receiving.socket.get(), receiving.bytes.data() + before, receiving.bytes.size() - before, 0);
    receiving.bytes.resize(before + std::max<ssize_t>(count, 0));
    if (count < 0 && wouldBlock()) return;
    if (count <= 0) return close(connection);

    mHeldBytes += static_cast<std::size_t>(count);
    if (receiving.stage == Stage::Head) readHeadOf(connection, now);
    if (receiving.stage == Stage::Body && receiving.bytes.size() >= receiving.requestLength)
        answer(connection);
    makeRoom();
}

void HttpServer::readHeadOf(Connections::iterator connection, Clock::time_point now) {
    Connection& receiving = connection->second;
    try {
        const std::optional<RequestHead> head = readHead(receiving.bytes, LARGEST_REQUEST);
        if (!head) return;

        receiving.requestLength = head->requestLength();
        receiving.stage = Stage::Body;
        receiving.deadline = now + mBounds.body;
        // The body is read here, so the expectation is met here, and the router does not see it.
        if (const auto expectation = head->expectation) {
            if (receiving.bytes.size() < receiving.requestLength) {
                ::send(receiving.socket.get(), CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL);
            }
            receiving.bytes.erase(expectation->first, expectation->second);
            receiving.requestLength -= expectation->second;
            mHeldBytes -= expectation->second;
        }
    } catch (const HttpRefusal& refusal) {
        respond(connection, refusal.status, now);
    }
}

void HttpServer::send(Connections::iterator connection) {
    Connection& answering = connection->second;
    const ssize_t count = ::send(answering.socket.get(), answering.bytes.data() + answering.written,
                                 answering.bytes.size() - answering.written, MSG_NOSIGNAL);
    if (count < 0 && wouldBlock()) return;
    if (count < 0) return close(connection);
    answering.written += static_cast<std::size_t>(count);
    if (answering.written == answering.bytes.size()) close(connection);
}

void HttpServer::answer(Connections::iterator connection) {
    Connection& answered = connection->second;
    mHeldBytes -= answered.bytes.size();
    // Whatever came after the request is no part of it.
    answered.bytes.resize(answered.requestLength);
    answered.stage = Stage::Working;
    mWorkers->enqueue(
        [this, arrival = connection->first, request = std::move(answered.bytes), client = answered.client] {
            std::string answer = mRouter.answer(request, client, {HOST, mPort});
            {
                const std::scoped_lock lock(mAnswersMutex);
                mAnswers.emplace_back(arrival, std::move(answer));
            }
            wake();
        });
}

void HttpServer::takeAnswers(Clock::time_point now) {
    std::uint64_t signals = 0;
    read(mWakeUp.get(), &signals, sizeof signals);
    std::vector<std::pair<std::uint64_t, std::string>> answers;
    {
        const std::scoped_lock lock(mAnswersMutex);
        answers.swap(mAnswers);
    }
    for (auto& [arrival, answer] : answers) startAnswering(mConnections.at(arrival), std::move(answer), now);
}

void HttpServer::respond(Connections::iterator connection, HttpStatus status, Clock::time_point now) {
    mHeldBytes -= connection->second.bytes.size();
    startAnswering(connection->second, plainAnswer(status), now);
}

void HttpServer::startAnswering(Connection& connection, std::string answer, Clock::time_point now) {
    connection.stage = Stage::Answering;
    connection.bytes = std::move(answer);
    connection.written = 0;
    connection.deadline = now + mBounds.answer;
}

void HttpServer::endOverdue(Clock::time_point now) {
    for (auto connection = mConnections.begin(); connection != mConnections.end();) {
        const auto next = std::next(connection);
        const Connection& checked = connection->second;
        if (checked.stage != Stage::Working && checked.deadline <= now) {
            checked.isReceiving() ? respond(connection, REQUEST_TIMEOUT, now) : close(connection);
        }
        connection = next;
    }
}

void HttpServer::close(Connections::iterator connection) {
    if (connection->second.isReceiving()) mHeldBytes -= connection->second.bytes.size();
    mConnections.erase(connection);
}

void HttpServer::makeRoom() {
    while (mConnections.size() > mBounds.connections || mHeldBytes > mBounds.bytes) {
        const auto oldest = std::ranges::find_if(
            mConnections, [](const auto& entry) { return entry.second.stage != Stage::Working; });
        if (oldest == mConnections.end()) return;
        close(oldest);
    }
}

int HttpServer::waitingTime(Clock::time_point now) const {
    std::optional<Clock::time_point> soonest;
    for (const auto& [arrival, connection] : mConnections) {
        if (connection.stage != Stage::Working && (!soonest || connection.deadline < *soonest)) {
            soonest = connection.deadline;
        }
    }
    if (!soonest) return -1;
    // Rounded up, so that the deadline has passed when the wait ends.
    return static_cast<int>(
        std::chrono::ceil<Milliseconds>(std::max(*soonest - now, Clock::duration())).count());
}

void HttpServer::wake() const {
    const std::uint64_t one = 1;
    write(mWakeUp.get(), &one, sizeof one);
}

}  // namespace server
