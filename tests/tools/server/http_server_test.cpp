#include <algorithm>
#include <thread>

#include "framework/services/account_service.h"
#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "platform/data/json.h"
#include "platform/data/zlib.h"
#include "tests/tools/server/server_test.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using HttpServerTest = ServerTest;

constexpr const char* HEAD =
    "POST /vantrel.gateway.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n";
constexpr Milliseconds TRICKLE_INTERVAL = 20ms;

/// What a client that dawdles sends at once, and then bit by bit.
struct Dawdler {
    const char* kind;
    std::string opening;
    std::string bit;
};

const Dawdler IDLE{"idle", "", ""};
const Dawdler SLOW_HEADERS{"slow headers", HEAD, "X-Padding: 1\r\n"};
const Dawdler SLOW_BODY{"slow body", std::string(HEAD) + "Content-Length: 100000\r\n\r\n", "x"};

HandClient connect(const test::TestServer& server, const Dawdler& dawdler) {
    HandClient client(server.port());
    client.send(dawdler.opening);
    return client;
}

/// The server closes a connection at once, but the news takes a moment to arrive.
bool isClosedSoon(const HandClient& client) {
    for (const Clock::time_point giveUp = Clock::now() + 2s; Clock::now() < giveUp;) {
        if (client.isClosed()) return true;
        std::this_thread::sleep_for(TRICKLE_INTERVAL);
    }
    return false;
}

constexpr HttpBounds SHORT_DEADLINES{.headers = 300ms, .body = 500ms};
constexpr HttpBounds LITTLE_ROOM{.connections = 8, .bytes = 64 * 1024};

class ShortDeadlinesTest : public ServerTest {
protected:
    ShortDeadlinesTest() : ServerTest(SHORT_DEADLINES) {}
};

class LittleRoomTest : public ServerTest {
protected:
    LittleRoomTest() : ServerTest(LITTLE_ROOM) {}
};

TEST_F(HttpServerTest, AnswersTheProbeWhileItRuns) {
    EXPECT_EQ(fetch({mServer.url()}).status, 200);
    mServer.stop();
    EXPECT_EQ(fetch({mServer.url()}).status, 0);
    mServer.restart();
    EXPECT_EQ(fetch({mServer.url()}).status, 200);
}

TEST_F(HttpServerTest, DoesNotShareItsPort) {
    Gateway gateway({.databasePath = ":memory:"});
    EXPECT_THROW(HttpServer(gateway, mServer.port()), std::runtime_error);
}

TEST_F(HttpServerTest, AnswersAnUnknownMethodWithAFault) {
    const RemotingAnswer answer = join("anna").send("GameServices.getWorldScore", {GAME_ID, "score", 0, 30});
    EXPECT_TRUE(answer.fault);
    EXPECT_EQ(answer.responseId, "/1");
    EXPECT_EQ(answer.body["faultCode"].text(), "Server.MethodNotFound");
}

TEST_F(HttpServerTest, AnswersEveryMethodThatTheGameCallsWhateverItsArgumentsAndFaultsTheOthers) {
    using kelvane::AccountService;
    using kelvane::GameService;
    using kelvane::PlayerService;
    const std::string_view called[] = {
        PlayerService::START_SESSION,
        PlayerService::AUTHENTICATE,
        PlayerService::LOGIN_EMAIL,
        PlayerService::CHECK_USERNAME,
        PlayerService::REGISTER_FACEBOOK,
        PlayerService::CHECK_EMAIL,
        PlayerService::REGISTER_EMAIL,
        PlayerService::CREATE_PLAYER,
        PlayerService::SEARCH_PLAYER,
        PlayerService::SEND_RESET_PASSWORD,
        AccountService::GET_ACCOUNT,
        AccountService::BUY_ITEM,
        AccountService::CONSUME_ITEM,
        AccountService::UPDATE_CREDITS,
        AccountService::UPDATE,
        AccountService::UPDATE_DATA,
        GameService::GAME_INIT,
        GameService::GET_PLAYER_MATCHES,
        GameService::GET_BEST_MATCH_PLAYER,
        GameService::START_MATCH_FACEBOOK,
        GameService::START_MATCH_EMAIL,
        GameService::START_MATCH,
        GameService::END_MATCH,
        GameService::COMPLETE_MATCH,
        GameService::NOTIFY_MATCH,
        GameService::SUBMIT_SCORE,
    };
    const std::string_view uncalled[] = {
        PlayerService::END_SESSION,     PlayerService::CHECK_PLAYER_DEVICE, AccountService::GET_ITEMS,
        AccountService::GET_DATA,       GameService::GET_WORLD_SCORE,       GameService::GET_PLAYER_SCORE,
        GameService::GET_FRIENDS_SCORE,
    };
    // Arguments that no method takes as they come, each in every position.
    const Value::Array junk[] = {{},
                                 Value::Array(10, Value::array({1})),
                                 Value::Array(10, Value::object({{"idx", 1}})),
                                 Value::Array(10, std::string(Call::LONGEST_NAME + 1, '1'))};
    const Client anna = join("anna");
    for (const Client& caller : {anna, Client(mServer, "stranger")}) {
        for (const std::string_view name : called) {
            for (const Value::Array& arguments : junk) {
                const RemotingAnswer answer = caller.send(std::string(name), arguments);
                EXPECT_FALSE(answer.fault) << name << " " << toJson(arguments);
            }
        }
        for (const std::string_view name : uncalled) {
            EXPECT_EQ(caller.send(std::string(name), {}).body["faultCode"].text(), "Server.MethodNotFound")
                << name;
        }
    }
    EXPECT_EQ(anna.credit(), FIRST_CREDIT);
    EXPECT_THAT(anna.matches().matches, testing::IsEmpty());
}

TEST_F(HttpServerTest, GoesOnAfterBadRequests) {
    const Client anna = join("anna");
    const std::string url = mServer.gatewayUrl() + "?SID=" + anna.sessionId;
    const std::string packet(
        asText(encodeRemotingCall({"PlayerServices.checkEmail", "/1", {"a@example.test"}})));
    const std::string huge(HttpServer::LARGEST_REQUEST + 1, 'x');
    const std::string bomb(asText(deflate(asBytes(huge))));

    EXPECT_EQ(fetch({url, ""}).status, 400);
    EXPECT_EQ(fetch({url, packet.substr(0, packet.size() - 1)}).status, 400);
    EXPECT_EQ(fetch({url, huge}).status, 413);
    EXPECT_EQ(fetch({url, bomb, {"Content-Type: application/x-amf", "Content-Encoding: deflate"}}).status,
              413);
    EXPECT_EQ(fetch({url, packet, {"Content-Type: text/plain"}}).status, 415);
    EXPECT_EQ(fetch({mServer.url() + "/other", packet}).status, 404);
    for (const Value& email : {Value(), Value::array(), Value(std::string(Call::LONGEST_NAME + 1, 'x'))}) {
        EXPECT_THAT(anna.call("PlayerServices.checkEmail", {email}), isRefused(ErrorCode::BadArgument));
    }

    EXPECT_EQ(anna.credit(), FIRST_CREDIT);
}

TEST_F(HttpServerTest, HonestCallsGoOnWhileOthersDawdle) {
    const Client anna = join("anna");
    constexpr int IDLE_CLIENTS = 200;
    std::vector<HandClient> idle;
    idle.reserve(IDLE_CLIENTS);
    for (int client = 0; client < IDLE_CLIENTS; ++client) idle.push_back(connect(mServer, IDLE));
    std::vector<std::pair<HandClient, std::string>> slow;
    for (int client = 0; client < 8; ++client) {
        for (const Dawdler& dawdler : {SLOW_HEADERS, SLOW_BODY})
            slow.emplace_back(connect(mServer, dawdler), dawdler.bit);
    }
    const std::jthread trickle([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& [client, bit] : slow) client.send(bit);
            std::this_thread::sleep_for(TRICKLE_INTERVAL);
        }
    });

    const Clock::time_point start = Clock::now();
    for (int call = 0; call < 5; ++call) EXPECT_EQ(anna.credit(), FIRST_CREDIT);
    EXPECT_LT(Clock::now() - start, 2s);
}

TEST_F(ShortDeadlinesTest, DawdlersAreCutOffAtTheirDeadline) {
    const std::pair<Dawdler, Milliseconds> dawdlers[] = {
        {IDLE, SHORT_DEADLINES.headers},
        {SLOW_HEADERS, SHORT_DEADLINES.headers},
        {SLOW_BODY, SHORT_DEADLINES.body},
    };
    std::vector<HandClient> clients;
    std::vector<std::optional<Clock::duration>> closedAfter(std::size(dawdlers));
    const Clock::time_point start = Clock::now();
    for (const auto& [dawdler, deadline] : dawdlers) clients.push_back(connect(mServer, dawdler));

    const auto anyOpen = [&] { return std::ranges::any_of(closedAfter, [](auto& after) { return !after; }); };
    while (anyOpen() && Clock::now() - start < 3s) {
        std::this_thread::sleep_for(TRICKLE_INTERVAL);
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (!closedAfter[i] && (!clients[i].send(dawdlers[i].first.bit) || clients[i].isClosed())) {
                closedAfter[i] = Clock::now() - start;
            }
        }
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const auto& [dawdler, deadline] = dawdlers[i];
        EXPECT_TRUE(closedAfter[i]) << dawdler.kind;
        if (closedAfter[i]) {
            EXPECT_GE(*closedAfter[i], deadline) << dawdler.kind;
        }
    }
}

TEST_F(LittleRoomTest, ThoseWhoHaveWaitedLongestMakeRoom) {
    const Client anna = join("anna");
    std::vector<HandClient> idle;
    for (std::size_t client = 0; client < 2 * LITTLE_ROOM.connections; ++client) {
        idle.push_back(connect(mServer, IDLE));
    }
    EXPECT_EQ(anna.credit(), FIRST_CREDIT);
    EXPECT_TRUE(isClosedSoon(idle.front()));
    EXPECT_FALSE(idle.back().isClosed());

    const std::string bulk = SLOW_BODY.opening + std::string(LITTLE_ROOM.bytes * 2 / 3, 'x');
    const HandClient first = connect(mServer, {"bulky", bulk, ""});
    const HandClient second = connect(mServer, {"bulky", bulk, ""});
    EXPECT_TRUE(isClosedSoon(first));
    EXPECT_FALSE(second.isClosed());
    EXPECT_EQ(anna.credit(), FIRST_CREDIT);
}

}  // namespace
}  // namespace server
