#pragma once

#include <functional>
#include <memory>
#include <string>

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

}  // namespace test
