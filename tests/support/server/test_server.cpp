#include "tests/support/server/test_server.h"

#include <fmt/core.h>

namespace test {

TestServer::TestServer(server::Catalogue catalogue, server::HttpBounds bounds, server::HashCost hashCost)
    : mCatalogue(std::move(catalogue)), mBounds(bounds), mHashCost(hashCost) {
    restart();
}

void TestServer::stop() {
    mHttp.reset();
    mGateway.reset();
}

void TestServer::restart() {
    stop();
    mGateway.emplace(server::GatewaySettings{
        .databasePath = databasePath(), .catalogue = mCatalogue, .hashCost = mHashCost, .clock = [this] {
            return now();
        }});
    mPort = mHttp.emplace(*mGateway, mPort, mBounds).port();
}

std::string TestServer::url() const {
    return fmt::format("http://{}:{}", server::HttpServer::HOST, mPort);
}

}  // namespace test
