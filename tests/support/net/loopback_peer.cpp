#include "tests/support/net/loopback_peer.h"

#include <httplib.h>

#include <latch>

namespace test {

struct LoopbackPeer::State {
    httplib::Server server;
    int port = 0;
    std::atomic<bool> holding = false;
    std::latch closing{1};
    std::thread thread;
};

LoopbackPeer::LoopbackPeer(std::function<Reply(const Request&)> handler) : mState(std::make_unique<State>()) {
    const auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
        const Reply reply =
            handler({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        if (reply.silent) {
            mState->holding = true;
            mState->closing.wait();
        }
        response.status = reply.status;
        response.body = reply.body;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    };
    httplib::Server& server = mState->server;
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    mState->port = server.bind_to_any_port("127.0.0.1");
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would run for ever.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackPeer::~LoopbackPeer() {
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

}  // namespace test
