#include "tools/server/net/http_server.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr std::size_t WORKERS = 4;

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int TOO_LARGE = 413;
constexpr int UNSUPPORTED_TYPE = 415;

/// Answers everything but a call, before the library would read a body of any size.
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
    // The library's own limit goes by the declared length, which a chunked or compressed body evades.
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

/// The library's default would also let a second server share the port.
void allowRebinding(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpServer::HttpServer(Gateway& gateway, int port)
    : mServer(std::make_unique<httplib::Server>()), mPort(port) {
    mServer->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    mServer->set_socket_options(allowRebinding);
    mServer->set_tcp_nodelay(true);
    // An idle connection would hold a worker, and delay the stop, until it timed out.
    mServer->set_keep_alive_max_count(1);
    mServer->set_payload_max_length(LARGEST_REQUEST);
    mServer->set_pre_routing_handler(screen);
    mServer->Post(GATEWAY_PATH,
                  [&](const Request& request, Response& response, const httplib::ContentReader& read) {
                      serveCall(gateway, request, response, read);
                  });

    if (port == ANY_PORT) mPort = mServer->bind_to_any_port(HOST);
    if (port == ANY_PORT ? mPort < 0 : !mServer->bind_to_port(HOST, port)) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, port));
    }
    mListener = std::thread([this] { mServer->listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!mServer->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    mServer->stop();
    mListener.join();
}

}  // namespace server
