#pragma once

#include <memory>
#include <thread>

#include "tools/server/net/gateway.h"

namespace httplib {
class Server;
}

namespace server {

/// Serves a gateway, and the game's reachability probe, on the loopback interface while it lives.
class HttpServer {
public:
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr const char* GATEWAY_PATH = "/vantrel.gateway.php";
    static constexpr int DEFAULT_PORT = 47615;
    static constexpr int ANY_PORT = 0;
    /// Room for the ledger of a player who has solved every puzzle offline.
    static constexpr std::size_t LARGEST_REQUEST = 8 * 1024 * 1024;

    /// Returns once requests are taken. Throws a `std::runtime_error` when the port is in use.
    HttpServer(Gateway& gateway, int port);
    /// Finishes the requests that are under way.
    ~HttpServer();

    int port() const { return mPort; }

private:
    std::unique_ptr<httplib::Server> mServer;
    int mPort;
    std::thread mListener;
};

}  // namespace server
