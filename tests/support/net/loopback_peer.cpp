#include "tests/support/net/loopback_peer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <latch>
#include <ranges>
#include <vector>

namespace test {

struct LoopbackPeer::State {
    httplib::Server server;
    int port = 0;
    std::atomic<bool> holding = false;
    // Counted down once, by the destructor, to release the handlers that keep silent.
    std::latch closing{1};
    std::thread thread;
};

LoopbackPeer::LoopbackPeer(std::function<Reply(const Request&)> handler) : mState(std::make_unique<State>()) {
    const auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
        const Reply reply =
            handler({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        if (reply.silent) {
            // Set before the wait, since this thread goes no further until the peer is destroyed.
            mState->holding = true;
            mState->closing.wait();
        }
        response.status = reply.status;
        response.body = reply.body;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    };
    httplib::Server& server = mState->server;
    // One request for each connection, so none is left idle between requests.
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so `url` has the real port as soon as the
    // constructor returns.
    mState->port = server.bind_to_any_port("127.0.0.1");
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would run for ever.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackPeer::~LoopbackPeer() {
    // This must come before the join: a handler held in silence would never return, and the
    // server's thread could not end.
    mState->closing.count_down();
    mState->server.stop();
    mState->thread.join();
}

std::string LoopbackPeer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mState->port) + path;
}

bool LoopbackPeer::holdsARequest() const {
    return mState->holding;
}

namespace {

constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
constexpr std::string_view LENGTH_FIELD = "content-length:";

/// Reads one request whole, as far as its declared length. False when the connection ends first.
bool readRequest(int connection) {
    std::string text;
    std::array<char, 4096> chunk{};
    // Until the whole head has come the length is unknown, and this largest value keeps the loop
    // reading.
    std::size_t expected = std::string::npos;
    while (text.size() < expected) {
        const ssize_t size = recv(connection, chunk.data(), chunk.size(), 0);
        if (size <= 0) return false;
        text.append(chunk.data(), static_cast<std::size_t>(size));
        const std::size_t head = text.find(END_OF_HEAD);
        if (expected != std::string::npos || head == std::string::npos) continue;

        std::string lower = text.substr(0, head);
        // Field names may come in any case, so the search runs on a lowered copy of the head.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::size_t field = lower.find(LENGTH_FIELD);
        const std::size_t length =
            field == std::string::npos ? 0 : std::stoul(lower.substr(field + LENGTH_FIELD.size()));
        // With the blank line found at 60 and a declared length of 5, the request is whole at 60 +
        // 4 + 5 = 69 bytes. Without the field the length counts as 0, and the request ends with
        // its head.
        expected = head + END_OF_HEAD.size() + length;
    }
    return true;
}

}  // namespace

HangingUpPeer::HangingUpPeer(int hangUps)
    : mListener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), mHangUpsLeft(hangUps) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    // The port in `address` is still 0, so the system picks a free one, and `getsockname` reads it
    // back.
    if (bind(mListener, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        listen(mListener, hangUps + 1) != 0 ||
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("The peer cannot listen on loopback");
    }
    mPort = ntohs(address.sin_port);
    mThread = std::thread([this] { serve(); });
}

HangingUpPeer::~HangingUpPeer() {
    // Ends a wait for the next connection or request.
    shutdown(mListener, SHUT_RDWR);
    // The thread uses the listener until it ends, so the descriptor is closed only after the join.
    mThread.join();
    close(mListener);
}

std::string HangingUpPeer::url() const {
    return "http://127.0.0.1:" + std::to_string(mPort) + "/";
}

void HangingUpPeer::serve() {
    // The listener first, then every connection; a closed one is -1, which `poll` passes over.
    std::vector<pollfd> watched{{.fd = mListener, .events = POLLIN}};
    while (poll(watched.data(), watched.size(), -1) > 0) {
        if (watched[0].revents != 0) {
            const int connection = accept(mListener, nullptr, nullptr);
            // A listener that has been shut down wakes `poll` and then fails here, which is how
            // the loop ends.
            if (connection < 0) break;
            watched.push_back({.fd = connection, .events = POLLIN});
        }
        for (pollfd& each : watched | std::views::drop(1)) {
            // `respond` has already closed the descriptor; -1 keeps the clean-up below from
            // closing that number again.
            if (each.fd >= 0 && each.revents != 0 && !respond(each.fd)) each.fd = -1;
        }
    }
    for (const pollfd& each : watched | std::views::drop(1)) {
        if (each.fd >= 0) close(each.fd);
    }
}

bool HangingUpPeer::respond(int connection) {
    constexpr std::string_view ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    const bool read = readRequest(connection);
    // The count runs across all connections, so only the very first request gets an answer. A
    // connection that ends before its request is whole is not counted.
    if (read && ++mRequestsRead == 1) {
        send(connection, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
        return true;
    }
    // With `hangUps` at 2, the second request leaves 1 and the third leaves 0. The listener is
    // shut down before the connection closes, so a client that reconnects as soon as it notices is
    // refused.
    if (read && --mHangUpsLeft == 0) shutdown(mListener, SHUT_RDWR);
    close(connection);
    return false;
}

}  // namespace test
