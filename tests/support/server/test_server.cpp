/*
 * Runs the gateway and the HTTP server on top of it, both rebuilt at each restart from settings
 * that the object keeps.
 */
#include "tests/support/server/test_server.h"

#include <fmt/core.h>

#include "platform/runtime/files.h"
#include "tests/support/runtime/project_folders.h"

namespace test {

server::Catalogue TestServer::shippedCatalogue() {
    return ol::readPackageList(platform::readFile(buildPath("assets/" + std::string(ol::PACKAGE_LIST_URL))));
}

TestServer::TestServer(server::Catalogue catalogue, server::HttpBounds bounds, server::HashCost hashCost,
                       server::Quotas quotas)
    : mCatalogue(std::move(catalogue)), mBounds(bounds), mHashCost(hashCost), mQuotas(quotas) {
    restart();
}

void TestServer::stop() {
    // The HTTP server was built on the gateway, so it goes first.
    mHttp.reset();
    mGateway.reset();
}

void TestServer::restart() {
    stop();
    // The clock reads `now()` at each call, so `advance` also reaches a gateway that is already
    // running.
    mGateway.emplace(server::GatewaySettings{.databasePath = databasePath(),
                                             .catalogue = mCatalogue,
                                             .hashCost = mHashCost,
                                             .quotas = mQuotas,
                                             .clock = [this] { return now(); }});
    // The first start asks for any port. The one it got is kept, so later starts ask for it again
    // and `url()` stays the same.
    mPort = mHttp.emplace(*mGateway, mPort, mBounds).port();
}

std::string TestServer::url() const {
    return fmt::format("http://{}:{}", server::HttpServer::HOST, mPort);
}

}  // namespace test
