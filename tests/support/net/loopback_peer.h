#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace test {

/// A real HTTP server on loopback. Its handler runs on another thread.
class LoopbackPeer {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        /// Holds the connection open and says nothing.
        bool silent = false;
    };

    explicit LoopbackPeer(std::function<Reply(const Request&)> handler);
    ~LoopbackPeer();

    std::string url(const std::string& path = "/") const;
    /// Whether a request has met with silence.
    bool holdsARequest() const;

private:
    struct State;

    std::unique_ptr<State> mState;
};

/// A peer on loopback that answers the first request on a connection that it keeps open, and reads each
/// later request whole and then closes its connection without answering, as a server does that goes away in
/// the middle of a call. It hangs up `hangUps` times, and stops listening just before the last, so that a
/// connection made after it is refused.
class HangingUpPeer {
public:
    explicit HangingUpPeer(int hangUps = 1);
    ~HangingUpPeer();

    std::string url() const;
    /// The requests that it has read whole.
    int requestsRead() const { return mRequestsRead; }

private:
    void serve();
    /// Whether the connection stays open.
    bool respond(int connection);

    int mListener;
    int mPort = 0;
    int mHangUpsLeft;
    std::atomic<int> mRequestsRead = 0;
    std::thread mThread;
};

}  // namespace test
