#pragma once

#include <memory>
#include <string>

#include "tools/server/net/gateway.h"

namespace server {

/// One end of a connection.
struct Endpoint {
    std::string address;
    int port = 0;
};

/// Answers the game's reachability probe and its calls to the gateway. It works on the bytes of whole
/// requests and answers, and never touches a socket, so a client that dawdles holds up none of its threads.
class Router {
public:
    explicit Router(Gateway& gateway);
    ~Router();

    /// `request` holds the request line, the headers and the whole body. Any thread may ask.
    std::string answer(std::string_view request, const Endpoint& client, const Endpoint& server) const;

private:
    class Routes;

    std::unique_ptr<Routes> mRoutes;
};

}  // namespace server
