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
