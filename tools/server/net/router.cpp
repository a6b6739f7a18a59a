#include "tools/server/net/router.h"

#include <httplib.h>

#include <algorithm>

#include "tools/server/net/http_server.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int TOO_LARGE = 413;
constexpr int UNSUPPORTED_TYPE = 415;

/// A request that has arrived whole, and the answer that is written after it.
class MemoryStream final : public httplib::Stream {
public:
    MemoryStream(std::string_view request, const Endpoint& client, const Endpoint& server)
        : mRequest(request), mClient(client), mServer(server) {}

    bool is_readable() const override { return mRead < mRequest.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, std::size_t size) override {
        const std::size_t count = std::min(size, mRequest.size() - mRead);
        std::copy_n(mRequest.data() + mRead, count, data);
        mRead += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override {
        mAnswer.append(data, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& address, int& port) const override {
        address = mClient.address;
        port = mClient.port;
    }

    void get_local_ip_and_port(std::string& address, int& port) const override {
        address = mServer.address;
        port = mServer.port;
    }

    socket_t socket() const override { return INVALID_SOCKET; }

    std::string takeAnswer() { return std::move(mAnswer); }

private:
    std::string_view mRequest;
    std::size_t mRead = 0;
    std::string mAnswer;
    const Endpoint& mClient;
    const Endpoint& mServer;
};

/// Answers everything but a call without reading its body.
Routing screen(const Request& request, Response& response) {
    const bool atGateway = request.path == HttpServer::GATEWAY_PATH;
    if (request.method == "POST" && atGateway) {
        if (request.get_header_value("Content-Type").starts_with(REMOTING_CONTENT_TYPE))
            return Routing::Unhandled;
        response.status = UNSUPPORTED_TYPE;
    } else if ((request.method == "HEAD" || request.method == "GET") && (atGateway || request.path == "/")) {
        response.status = OK;
        response.set_content("Vantrel's local game server\n", "text/plain");
    } else {
        response.status = NOT_FOUND;
    }
    return Routing::Handled;
}

void serveCall(Gateway& gateway, const Request& request, Response& response,
               const httplib::ContentReader& read) {
    // The length of a compressed body says nothing of what it inflates to.
    std::string body;
    bool tooLarge = false;
    const bool complete = read([&](const char* data, std::size_t size) {
        tooLarge = body.size() + size > HttpServer::LARGEST_REQUEST;
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
    });
    if (!complete) {
        response.status = tooLarge || response.status == TOO_LARGE ? TOO_LARGE : BAD_REQUEST;
        return;
    }
    try {
        const Bytes answer = gateway.handle(request.get_param_value("SID"), asBytes(body));
        response.set_content(asText(answer).data(), answer.size(), std::string(REMOTING_CONTENT_TYPE));
    } catch (const DataError& error) {
        response.status = BAD_REQUEST;
        response.set_content(error.what(), "text/plain");
    }
}

}  // namespace

/// The library's server, of which only the routing is used: the connections are the `HttpServer`'s.
class Router::Routes final : public httplib::Server {
public:
    using httplib::Server::process_request;
};

Router::Router(Gateway& gateway) : mRoutes(std::make_unique<Routes>()) {
    mRoutes->set_pre_routing_handler(screen);
    mRoutes->Post(HttpServer::GATEWAY_PATH,
                  [&](const Request& request, Response& response, const httplib::ContentReader& read) {
                      serveCall(gateway, request, response, read);
                  });
}

Router::~Router() = default;

std::string Router::answer(std::string_view request, const Endpoint& client, const Endpoint& server) const {
    MemoryStream stream(request, client, server);
    bool closed = false;
    mRoutes->process_request(stream, true, closed, nullptr);
    return stream.takeAnswer();
}

}  // namespace server
