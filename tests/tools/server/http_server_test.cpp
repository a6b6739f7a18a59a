#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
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
constexpr const char* HEAD_OF_SESSION =
    "POST /vantrel.gateway.php?SID={} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n";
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

/// Those who dawdle, churn or flood come from addresses of their own.
constexpr const char* ATTACKER = "127.0.0.2";

/// One of many other addresses of attackers.
std::string attackerAddress(int number) {
    return fmt::format("127.0.1.{}", number + 1);
}

/// A whole call to the gateway, as a client writes it.
std::string requestOf(const std::string& sessionId, const std::string& packet) {
    return fmt::format("{}Content-Length: {}\r\n\r\n{}", fmt::format(HEAD_OF_SESSION, sessionId),
                       packet.size(), packet);
}

HandClient connect(const test::TestServer& server, const Dawdler& dawdler, const char* from = ATTACKER) {
    HandClient client(server.port(), from);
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

/// Keeps 100 connections open from the address, each opened again the moment it is closed.
void keepOpening(const test::TestServer& server, const char* from, const std::stop_token& stop) {
    std::vector<std::optional<HandClient>> sockets(100);
    while (!stop.stop_requested()) {
        for (std::optional<HandClient>& socket : sockets) {
            if (!socket || socket->isClosed()) socket.emplace(server.port(), from);
        }
    }
}

constexpr HttpBounds SHORT_DEADLINES{.headers = 300ms, .body = 500ms};
constexpr HttpBounds FEW_CONNECTIONS{.connections = 64, .connectionsPerAddress = 4};
constexpr HttpBounds LITTLE_ROOM{.bytes = 512 * 1024, .bytesPerAddress = 256 * 1024};

class ShortDeadlinesTest : public ServerTest {
protected:
    ShortDeadlinesTest() : ServerTest(SHORT_DEADLINES) {}
};

class FewConnectionsTest : public ServerTest {
protected:
    FewConnectionsTest() : ServerTest(FEW_CONNECTIONS) {}
};

/// Passwords that take as long to check as in a real server, so that a login is a slow call.
class SlowCallsTest : public ServerTest {
protected:
    explicit SlowCallsTest(HttpBounds bounds = {}) : ServerTest(bounds, HashCost::Interactive) {}

    /// 16 logins in a packet, each checked against the password: what keeps a worker longest.
    std::string slowPacket(const Client& attacker) const {
        const RemotingCall login{"PlayerServices.loginEmail",
                                 "/1",
                                 {GAME_ID, "mallory@example.test", PASSWORD, DEVICE_TYPE, attacker.device}};
        return packetOf(std::vector(16, login));
    }

    HttpResponse post(const std::string& packet, const std::string& sessionId = "") const {
        return fetch({.url = fmt::format("{}?SID={}", mServer.gatewayUrl(), sessionId),
                      .body = packet,
                      .timeout = 3s,
                      .from = ATTACKER});
    }
};

class LittleRoomTest : public SlowCallsTest {
protected:
    LittleRoomTest() : SlowCallsTest(LITTLE_ROOM) {}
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
    const auto withHeaderOf = [&](std::size_t length) {
        return fetch(
            {url, packet, {"Content-Type: application/x-amf", "X-Padding: " + std::string(length, 'x')}});
    };
    EXPECT_EQ(withHeaderOf(12 * 1024).status, 200) << "one long line within the head's bound";
    EXPECT_EQ(withHeaderOf(HttpServer::LONGEST_HEAD).status, 431);
    EXPECT_EQ(fetch({mServer.url() + "/other", packet}).status, 404);
    for (const Value& email : {Value(), Value::array(), Value(std::string(Call::LONGEST_NAME + 1, 'x'))}) {
        EXPECT_THAT(anna.call("PlayerServices.checkEmail", {email}), isRefused(ErrorCode::BadArgument));
    }

    EXPECT_EQ(anna.credit(), FIRST_CREDIT);
}

TEST_F(HttpServerTest, TheHeadsBoundCountsTheWholeHead) {
    const std::string bulk(HttpServer::LONGEST_HEAD, 'x');
    const std::string spaces(HttpServer::LONGEST_HEAD, ' ');
    const std::string heads[] = {
        fmt::format("POST {}?SID={}&padding={} HTTP/1.1\r\n\r\n", HttpServer::GATEWAY_PATH,
                    std::string(40, 'a'), bulk),
        fmt::format("POST {}?{} HTTP/1.1\r\n\r\n", HttpServer::GATEWAY_PATH, bulk),
        fmt::format("{}X-Padding:{}1\r\n\r\n", HEAD, spaces),
        fmt::format("{}X-Padding: 1{}\r\n\r\n", HEAD, spaces),
        fmt::format("{}X-Padding: 1\r\n{}{}", HEAD, spaces, spaces),
    };
    for (const std::string& head : heads) {
        const HandClient client(mServer.port(), ATTACKER);
        client.send(head);
        EXPECT_TRUE(isClosedSoon(client)) << head.substr(0, 60);
    }
    EXPECT_EQ(fetch({mServer.url()}).status, OK.code);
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
            slow.emplace_back(connect(mServer, dawdler, "127.0.0.3"), dawdler.bit);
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

TEST_F(SlowCallsTest, OneSourcesSlowCallsWaitTheirTurnOrAreRefusedAtOnce) {
    Client attacker(mServer, "mallory's device", ATTACKER);
    attacker.registerEmail("mallory");
    const Client anna = join("anna");
    const std::string packet = slowPacket(attacker);
    std::atomic<int> refused = 0;
    {
        constexpr int CONNECTIONS = 16;
        std::vector<std::jthread> attack;
        attack.reserve(CONNECTIONS);
        for (int connection = 0; connection < CONNECTIONS; ++connection) {
            attack.emplace_back([&](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    if (post(packet, attacker.sessionId).status == TOO_MANY_REQUESTS.code) ++refused;
                }
            });
        }
        std::this_thread::sleep_for(200ms);

        const Clock::time_point start = Clock::now();
        for (int call = 0; call < 5; ++call) EXPECT_EQ(anna.credit(), FIRST_CREDIT);
        EXPECT_LT(Clock::now() - start, 2s);
    }
    EXPECT_GT(refused, 0);
}

TEST_F(SlowCallsTest, PasswordChecksFromManyAddressesHoldUpNoLoggedInPlayer) {
    const Client anna = join("anna");
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> attack;
        for (int connection = 0; connection < 16; ++connection) {
            attack.emplace_back([&, connection](const std::stop_token& stop) {
                const std::string from = attackerAddress(connection % 8);
                const RemotingCall taken{
                    "PlayerServices.registerEmail",
                    "",
                    {GAME_ID, "anna", "other@example.test", PASSWORD, "", "", "", DEVICE_TYPE, from}};
                while (!stop.stop_requested()) {
                    const HttpResponse response =
                        fetch({.url = fmt::format("{}?SID={:0>40x}", mServer.gatewayUrl(), connection + 1),
                               .body = packetOf(std::vector(16, taken)),
                               .timeout = 3s,
                               .from = from});
                    refused += response.status == OK.code;
                }
            });
        }
        std::this_thread::sleep_for(200ms);

        const Clock::time_point start = Clock::now();
        for (int call = 0; call < 5; ++call) EXPECT_EQ(anna.credit(), FIRST_CREDIT);
        EXPECT_LT(Clock::now() - start, 1s);
    }
    EXPECT_GT(refused, 0);
}

TEST_F(FewConnectionsTest, ConnectionsThatChurnFromOtherAddressesCutNoHonestCall) {
    const Client anna = join("anna");
    const std::string packet(
        asText(encodeRemotingCall({"AccountServices.getAccount", "/1", {GAME_ID, anna.account}})));
    {
        std::vector<std::jthread> churn;
        for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7",
                                 "127.0.0.8", "127.0.0.9"}) {
            churn.emplace_back([&, from](const std::stop_token& stop) { keepOpening(mServer, from, stop); });
        }
        std::this_thread::sleep_for(200ms);

        int answered = 0;
        for (int call = 0; call < 20; ++call) {
            const HttpResponse response = fetch(
                {.url = mServer.gatewayUrl() + "?SID=" + anna.sessionId, .body = packet, .timeout = 5s});
            answered += response.status == OK.code;
        }
        EXPECT_GE(answered, 19);
    }
    EXPECT_EQ(anna.credit(), FIRST_CREDIT);
}

TEST_F(FewConnectionsTest, TheQuietestConnectionsAreCutToMakeRoomOfAnAddressAndOfAll) {
    const Client anna = join("anna");
    std::vector<HandClient> idle;
    for (std::size_t client = 0; client < 2 * FEW_CONNECTIONS.connectionsPerAddress; ++client) {
        idle.push_back(connect(mServer, IDLE, anna.from.c_str()));
    }
    EXPECT_EQ(anna.credit(), FIRST_CREDIT) << "from the address of those idle connections";
    EXPECT_TRUE(isClosedSoon(idle.front()));
    EXPECT_FALSE(idle.back().isClosed());

    for (std::size_t client = 0; client < FEW_CONNECTIONS.connections; ++client) {
        const int addresses =
            static_cast<int>(FEW_CONNECTIONS.connections / FEW_CONNECTIONS.connectionsPerAddress);
        idle.push_back(connect(mServer, IDLE, attackerAddress(static_cast<int>(client) % addresses).c_str()));
    }
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(anna.credit(), FIRST_CREDIT) << "while all connections are taken";
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST_F(LittleRoomTest, HeadsThatDeclareABodyAndSendNoneTakeNoRoom) {
    const Client anna = join("anna");
    const std::string head =
        fmt::format("{}Content-Length: {}\r\n\r\n", HEAD, LITTLE_ROOM.bytesPerAddress / 2);
    std::vector<HandClient> held;
    for (int client = 0; client < 8; ++client)
        held.push_back(connect(mServer, {"held", head, ""}, attackerAddress(client % 4).c_str()));
    std::this_thread::sleep_for(100ms);
    for (int call = 0; call < 3; ++call) EXPECT_EQ(anna.credit(), FIRST_CREDIT);
}

TEST_F(HttpServerTest, CallsWhoseClientHasGoneAreNotWorked) {
    const Client anna = join("anna");
    const std::string email = "anna@example.test";
    const RemotingCall guess{
        "PlayerServices.loginEmail", "", {GAME_ID, email, "wrong", DEVICE_TYPE, "stranger's"}};
    const std::string packet = packetOf(std::vector(16, guess));
    for (int client = 0; client < 16; ++client) {
        // Each closes as soon as it has sent its call.
        connect(mServer, {"gone", requestOf(fmt::format("{:0>40x}", client + 1), packet), ""});
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(Client(mServer, "anna's new phone", ATTACKER).loginEmail(email)["idx"], Value(anna.idx))
        << "no guess of theirs was counted against her at their address";
}

TEST_F(LittleRoomTest, WholeRequestsThatWaitCountAgainstTheBytesOfTheirAddress) {
    Client attacker(mServer, "mallory's device", ATTACKER);
    attacker.registerEmail("mallory");
    const Client anna = join("anna");
    const std::jthread slow([&] { post(slowPacket(attacker), attacker.sessionId); });
    std::this_thread::sleep_for(100ms);

    // Each waits, whole, for the slow one of its session: a third is beyond what the address may hold.
    const std::string body(100000, 'x');
    const std::string request = fmt::format(
        "POST {}?SID={} HTTP/1.1\r\nContent-Type: application/x-amf\r\nContent-Length: {}\r\n\r\n{}",
        HttpServer::GATEWAY_PATH, attacker.sessionId, body.size(), body);
    const HandClient first = connect(mServer, {"whole", request, ""});
    const HandClient second = connect(mServer, {"whole", request, ""});
    std::this_thread::sleep_for(100ms);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(post(body, attacker.sessionId).status, UNAVAILABLE.code);
    EXPECT_LT(Clock::now() - start, 1s) << "refused at once";
    EXPECT_EQ(anna.credit(), FIRST_CREDIT);
}

/// Results of every puzzle of the game's free packages, some 700 KiB, each of which differs, so that an
/// answer cannot name one by its place.
Value resultsOfFreePackages(const Catalogue& catalogue) {
    Value::Members levels;
    int made = 0;
    for (const ol::PackagePtr& package : catalogue) {
        if (package->lock) continue;
        Value::Members results;
        for (std::size_t content = 0; content < package->contents.size(); ++content) {
            for (int puzzle = 0; puzzle < ol::PUZZLES_PER_CONTENT; ++puzzle) {
                results.emplace(fmt::format("{}_{}", content, puzzle),
                                fmt::format(R"({{"pad":"{:x>240}"}})", ++made));
            }
        }
        levels.emplace(package->id, Value::object(std::move(results)));
    }
    return Value::object({{"level", Value::object(std::move(levels))}});
}

TEST(HttpServerWithUnreadAnswers, CutsThoseThatHaveWaitedLongestToMakeRoom) {
    const test::TestServer server(test::TestServer::shippedCatalogue(),
                                  {.bytes = std::size_t{16} << 20, .bytesPerAddress = std::size_t{8} << 20});
    Client mallory(server, "mallory's device", ATTACKER);
    mallory.registerEmail("mallory");
    mallory.init(resultsOfFreePackages(test::TestServer::shippedCatalogue()));
    Client anna(server, "anna's device");
    anna.registerEmail("anna");
    const double credit = anna.init().account->credit;

    // Each answer, of some 6 MiB, is far more than the system takes into its buffers: three fill the room.
    const RemotingCall init{"GameServices.init", "/1", {GAME_ID, mallory.idx, nullptr}};
    const std::string packet = packetOf(std::vector(8, init));
    constexpr int SMALL_WINDOW = 4096;
    std::vector<HandClient> unread;
    for (int reader = 0; reader < 4; ++reader) {
        Client session(server, mallory.device, attackerAddress(reader));
        session.loginEmail("mallory@example.test");
        unread.emplace_back(server.port(), attackerAddress(reader).c_str(), SMALL_WINDOW);
        unread.back().send(requestOf(session.sessionId, packet));
        // So that each answer is made before the next.
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_EQ(anna.credit(), credit) << "while the room is full";
    EXPECT_TRUE(isClosedSoon(unread[0]));
    EXPECT_TRUE(isClosedSoon(unread[1]));
    EXPECT_FALSE(unread[2].isClosed()) << "the slowest readers are cut first, and only as many as make room";
    EXPECT_FALSE(unread[3].isClosed());
}

TEST(HttpServerRuns, ManyTimesInOneProcessWithoutLeakingADescriptor) {
    const auto descriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    Gateway gateway({.databasePath = ":memory:"});
    const auto before = descriptors();
    for (int run = 0; run < 200; ++run) {
        const HttpServer http(gateway, HttpServer::ANY_PORT);
        ASSERT_EQ(fetch({fmt::format("http://{}:{}", HttpServer::HOST, http.port())}).status, OK.code);
    }
    EXPECT_EQ(descriptors(), before);
}

TEST(HttpServerWithoutDescriptors, WaitsForOneToBeFreeWithoutSpinning) {
    constexpr rlim_t DESCRIPTORS = 64;
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        // It never returns into the tests: it serves until it is killed.
        try {
            const rlimit limit{DESCRIPTORS, DESCRIPTORS};
            setrlimit(RLIMIT_NOFILE, &limit);
            Gateway gateway({.databasePath = ":memory:"});
            const HttpServer http(gateway, HttpServer::ANY_PORT, {.connectionsPerAddress = 2 * DESCRIPTORS});
            const int port = http.port();
            write(ready[1], &port, sizeof port);
            pause();
        } catch (const std::exception&) {
            _exit(EXIT_FAILURE);
        }
    }
    int port = 0;
    ASSERT_EQ(read(ready[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));

    std::vector<HandClient> clients;
    for (rlim_t client = 0; client < 2 * DESCRIPTORS; ++client) clients.emplace_back(port);
    const auto busy = [child] {
        std::ifstream stat(fmt::format("/proc/{}/stat", child));
        std::string field;
        for (int skipped = 0; skipped < 13; ++skipped) stat >> field;
        long user = 0;
        long system = 0;
        stat >> user >> system;
        return std::chrono::duration<double>(static_cast<double>(user + system) / sysconf(_SC_CLK_TCK));
    };
    const auto before = busy();
    std::this_thread::sleep_for(1s);
    EXPECT_LT(busy() - before, 0.2s);

    clients.clear();
    EXPECT_EQ(fetch({fmt::format("http://{}:{}", HttpServer::HOST, port)}).status, OK.code);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace server
