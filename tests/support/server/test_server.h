#pragma once

#include <atomic>

#include "tests/support/runtime/temp_folder.h"
#include "tools/server/net/http_server.h"

namespace test {

/// The real server inside this process: on a free loopback port, with a temporary database, cheap password
/// hashes unless told otherwise, and a clock that moves only when it is told to.
class TestServer {
public:
    /// Noon on Monday, 6 January 2025, in UTC.
    static constexpr server::Seconds START_TIME{1'736'164'800};

    /// Quotas that the players of a test, who all arrive in the same minute, never reach.
    static constexpr server::Quotas ROOMY = {
        .newPlayersPerAddress = 1000, .newPlayers = 1000, .newPlayersAnHour = 1000, .roundsAWeek = 1000};

    /// The game's own packages, as the real server reads them.
    static server::Catalogue shippedCatalogue();

    /// It is running from the start.
    explicit TestServer(server::Catalogue catalogue = shippedCatalogue(), server::HttpBounds bounds = {},
                        server::HashCost hashCost = server::HashCost::Minimal, server::Quotas quotas = ROOMY);

    /// Afterwards connections are refused.
    void stop();
    /// Starts anew on the same port and database, and stops first if need be.
    void restart();

    server::Seconds now() const { return mNow; }
    void setTime(server::Seconds sinceEpoch) { mNow = sinceEpoch; }
    void advance(server::Seconds time) { setTime(now() + time); }

    int port() const { return mPort; }
    /// What the game takes as `--server`, and probes.
    std::string url() const;
    std::string gatewayUrl() const { return url() + server::HttpServer::GATEWAY_PATH; }
    std::string databasePath() const { return mFolder / "server.db"; }

private:
    TempFolder mFolder;
    server::Catalogue mCatalogue;
    server::HttpBounds mBounds;
    server::HashCost mHashCost;
    server::Quotas mQuotas;
    std::atomic<server::Seconds> mNow = START_TIME;
    int mPort = server::HttpServer::ANY_PORT;
    std::optional<server::Gateway> mGateway;
    std::optional<server::HttpServer> mHttp;
};

}  // namespace test
