#include "framework/services/account_service.h"
#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "platform/data/json.h"
#include "platform/data/zlib.h"
#include "tests/tools/server/server_test.h"

namespace server {
namespace {

using HttpServerTest = ServerTest;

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

}  // namespace
}  // namespace server
