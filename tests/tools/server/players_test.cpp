#include "tools/server/services/players.h"

#include <fmt/core.h>

#include "framework/vo/error.h"
#include "platform/runtime/files.h"
#include "tests/tools/server/server_test.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using PlayersTest = ServerTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(PlayersTest, ADeviceComesBackOnlyAfterItHasLoggedIn) {
    const Client anna = join("anna");
    join("eve");
    Client nextRun(mServer, anna.device);
    EXPECT_EQ(nextRun.call("PlayerServices.startSession"), Value(true));
    EXPECT_EQ(nextRun.authenticate("anna")["idx"], Value(anna.idx));
    EXPECT_THAT(nextRun.authenticate("eve"), isRefused(ErrorCode::WrongLogin));

    Client tablet(mServer, "tablet");
    EXPECT_THAT(tablet.loginEmail("anna@example.test", "wrong"), isRefused(ErrorCode::WrongLogin));
    EXPECT_THAT(tablet.loginEmail("nobody@example.test"), isRefused(ErrorCode::WrongLogin));
    EXPECT_THAT(tablet.authenticate("anna"), isRefused(ErrorCode::WrongLogin));
    EXPECT_EQ(tablet.loginEmail("Anna@Example.test")["idx"], Value(anna.idx));
    EXPECT_EQ(Client(mServer, "tablet").authenticate("anna")["idx"], Value(anna.idx));
}

TEST_F(PlayersTest, ASessionBelongsToItsLastLoginAlone) {
    Client client = join("anna");
    const double anna = client.idx;
    client.registerEmail("ben");
    EXPECT_THAT(client.call("MatchServices.getMatches", {anna}), isRefused(ErrorCode::NotYours));

    client.sessionId = "";
    EXPECT_THAT(client.loginEmail("anna@example.test"), isRefused(ErrorCode::NotLoggedIn));
}

TEST_F(PlayersTest, NamesAndAddressesAreTakenOnceAndCanBeFound) {
    const Client tom = join("big_tom");
    const Client other(mServer, "other");
    for (const auto& [username, email] :
         {std::pair{"BIG_TOM", "new@example.test"}, {"new", "Big_Tom@example.test"}}) {
        EXPECT_THAT(other.call("PlayerServices.registerEmail", {GAME_ID, username, email, PASSWORD}),
                    isRefused(ErrorCode::Taken));
    }
    EXPECT_EQ(other.call("PlayerServices.checkEmail", {"big_tom@example.test"}), Value(true));
    EXPECT_EQ(other.call("PlayerServices.checkUsername", {"big_tom"}), Value(true));
    EXPECT_EQ(other.call("PlayerServices.checkUsername", {"new"}), Value(false));
    EXPECT_EQ(other.call("PlayerServices.sendResetPassword", {"big_tom@example.test"}), Value(false));

    const auto search = [&](const char* keyword, const char* type) {
        return tom.call("PlayerServices.searchPlayer", {GAME_ID, keyword, type});
    };
    EXPECT_EQ(search("Big Tom", "username")["idx"], Value(tom.idx));
    const Value ivan = join("иван_петров").idx;
    EXPECT_EQ(search("Иван Петров", "username")["idx"], ivan);
    EXPECT_EQ(search("big_tom@example.test", "email")["idx"], Value(tom.idx));
    for (const char* keyword : {"big", "%", "' OR ''='"})
        EXPECT_TRUE(search(keyword, "email").isNull()) << keyword;
}

TEST_F(PlayersTest, ASocialPlayerGetsAUserNameToComeBackWith) {
    join("big_tom");
    Client tom(mServer, "phone");
    const Value player = tom.registerFacebook("1007", "Big Tom");
    EXPECT_EQ(player["username"].text(), "big_tom2");
    EXPECT_EQ(Client(mServer, "phone").authenticate("big_tom2"), player);
    EXPECT_EQ(tom.registerFacebook("1007", "Big Tom"), player);
    EXPECT_EQ(tom.registerFacebook("1008", "李雷")["username"].text(), "player");

    const auto create = [&](const char* username) {
        return tom.call("PlayerServices.createPlayer",
                        {1, username, "1009", "big_tom@example.test", "", "", "", DEVICE_TYPE, tom.device});
    };
    EXPECT_THAT(create("big_tom"), isRefused(ErrorCode::Taken));
    EXPECT_EQ(create("little_tom")["username"].text(), "little_tom");
}

TEST_F(PlayersTest, ASocialPlayerIsBoundToTheDeviceThatRegisteredIt) {
    Client tom(mServer, "phone");
    const Value player = tom.registerFacebook("1007", "Big Tom");
    Client eve(mServer, "eve's phone");
    EXPECT_THAT(eve.registerFacebook("1007", "Big Tom"), isRefused(ErrorCode::WrongLogin));
    EXPECT_THAT(eve.call("PlayerServices.createPlayer",
                         {GAME_ID, "eve", "1007", "", "", "", "", DEVICE_TYPE, eve.device}),
                isRefused(ErrorCode::WrongLogin));
    EXPECT_THAT(Client(mServer, eve.device).authenticate("big_tom"), isRefused(ErrorCode::WrongLogin));
    EXPECT_THAT(eve.call("MatchServices.getMatches", {player["idx"]}), isRefused(ErrorCode::NotLoggedIn));
    EXPECT_THAT(Client(mServer, "").registerFacebook("1008", "No Device"), isRefused(ErrorCode::BadArgument))
        << "or nobody could come back to that player";

    EXPECT_EQ(Client(mServer, tom.device).registerFacebook("1007", "Big Tom"), player);
    EXPECT_EQ(Client(mServer, tom.device).authenticate("big_tom"), player);
}

TEST_F(PlayersTest, StrangersGuessSlowlyAndLockNobodyOut) {
    const Client anna = join("anna");
    const std::string email = "anna@example.test";
    Client stranger(mServer, "stranger", "127.0.0.2");
    for (int guess = 0; guess < players::FREE_GUESSES; ++guess) {
        EXPECT_THAT(stranger.loginEmail(email, "wrong"), isRefused(ErrorCode::WrongLogin));
    }
    EXPECT_THAT(stranger.loginEmail(email), isRefused(ErrorCode::TooSoon)) << "even the right password waits";
    EXPECT_EQ(Client(mServer, anna.device).loginEmail(email)["idx"], Value(anna.idx));
    EXPECT_EQ(Client(mServer, "anna's new phone").loginEmail(email)["idx"], Value(anna.idx))
        << "another address is not held up";

    // One guess comes back each interval, and all of them in time.
    mServer.advance(players::GUESS_INTERVAL);
    EXPECT_THAT(stranger.loginEmail(email, "wrong"), isRefused(ErrorCode::WrongLogin));
    EXPECT_THAT(stranger.loginEmail(email, "wrong"), isRefused(ErrorCode::TooSoon));
    mServer.advance(players::GUESS_INTERVAL * players::FREE_GUESSES);
    for (int guess = 0; guess < players::FREE_GUESSES; ++guess) {
        EXPECT_THAT(stranger.loginEmail(email, "wrong"), isRefused(ErrorCode::WrongLogin));
    }
}

TEST_F(PlayersTest, AStrangerWhoGuessesAsFastAsHeCanIsCheckedAFewTimesAMinute) {
    join("anna");
    Client stranger(mServer, "stranger", "127.0.0.2");
    // 200 in a minute, 10 every 3 seconds.
    int checked = 0;
    for (int guess = 1; guess <= 200; ++guess) {
        const Value answer = stranger.loginEmail("anna@example.test", "wrong");
        checked += fromValue<VO_Error>(answer).value().code == static_cast<int>(ErrorCode::WrongLogin);
        if (guess % 10 == 0) mServer.advance(3s);
    }
    EXPECT_LE(checked, 30);
    EXPECT_GE(checked, players::FREE_GUESSES);
}

TEST_F(PlayersTest, AStrangerWithManyAddressesGuessesNoFasterAndTheOwnersLoginGivesHimNoGuesses) {
    const Client anna = join("anna");
    const std::string email = "anna@example.test";
    // 200 in a minute from 10 addresses, 10 every 3 seconds.
    int checked = 0;
    for (int guess = 1; guess <= 200; ++guess) {
        const Client stranger(mServer, "stranger", fmt::format("127.0.0.{}", 2 + guess % 10));
        checked += fromValue<VO_Error>(stranger.call("PlayerServices.loginEmail", {GAME_ID, email, "wrong"}))
                       .value()
                       .code == static_cast<int>(ErrorCode::WrongLogin);
        if (guess % 10 == 0) mServer.advance(3s);
    }
    EXPECT_LE(checked, 30);

    mServer.advance(1min);
    Client stranger(mServer, "stranger", anna.from);
    for (int guess = 0; guess < players::FREE_GUESSES; ++guess) stranger.loginEmail(email, "wrong");
    EXPECT_EQ(Client(mServer, anna.device, anna.from).loginEmail(email)["idx"], Value(anna.idx))
        << "a known device is never held up";
    EXPECT_THAT(stranger.loginEmail(email, "wrong"), isRefused(ErrorCode::TooSoon));
}

class FewNewPlayersTest : public ServerTest {
protected:
    FewNewPlayersTest()
        : ServerTest({}, HashCost::Minimal,
                     {.newPlayersPerAddress = 2, .newPlayers = 3, .newPlayersAnHour = 5}) {}

    Value registerFrom(const std::string& name, const char* from) {
        return Client(mServer, "device of " + name, from).registerEmail(name);
    }
};

TEST_F(FewNewPlayersTest, NewPlayersArriveAFewAMinuteFromAnAddressAndFromAllAndAFewAnHourFromAll) {
    EXPECT_EQ(registerFrom("anna", "127.0.0.1")["username"], Value("anna"));
    EXPECT_EQ(Client(mServer, "social").registerFacebook("1001", "Bert")["name"], Value("Bert"));
    EXPECT_THAT(registerFrom("cleo", "127.0.0.1"), isRefused(ErrorCode::TooSoon))
        << "the address has had two";
    EXPECT_EQ(registerFrom("dora", "127.0.0.2")["username"], Value("dora"));
    EXPECT_THAT(registerFrom("emil", "127.0.0.3"), isRefused(ErrorCode::TooSoon)) << "all have had three";
    mServer.advance(1min);
    EXPECT_EQ(registerFrom("cleo", "127.0.0.1")["username"], Value("cleo"));
    EXPECT_EQ(registerFrom("emil", "127.0.0.3")["username"], Value("emil"));
    mServer.advance(1min);
    EXPECT_THAT(registerFrom("fred", "127.0.0.4"), isRefused(ErrorCode::TooSoon)) << "the hour has had five";
    mServer.advance(58min);
    EXPECT_EQ(registerFrom("fred", "127.0.0.4")["username"], Value("fred"));
}

TEST_F(PlayersTest, SecretsAreNeitherStoredNorSent) {
    Client anna(mServer, "annas-device-id");
    EXPECT_EQ(anna.registerEmail("anna")["password"].text(), "");
    mServer.stop();

    const std::string file(asText(readFile(mServer.databasePath())));
    EXPECT_THAT(file, HasSubstr("$argon2id$"));
    for (const std::string& secret : {std::string(PASSWORD), anna.device, anna.sessionId}) {
        EXPECT_THAT(file, Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace server
