/*
 * Drives the login, friends and dialog calls against a fake social network that records what it is
 * asked. The helpers turn each callback into a return value by settling the run before they
 * return. Tests steer the fake through its token, consent and canned answers, then compare the
 * recorded requests in order.
 */
#include "framework/connect/facebook_connect.h"

#include <gmock/gmock.h>

#include "framework/core/core_application.h"
#include "tests/support/net/fake_social_network.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using namespace kelvane;
using testing::ElementsAre;

struct FacebookConnectTest : testing::Test {
    std::string login() {
        // Tells a callback that did not run ("no answer") from one that got no profile ("null").
        std::string id = "no answer";
        FacebookConnect::login("app", [&](const auto& profile) { id = profile ? profile->id : "null"; });
        run.settle();
        return id;
    }

    std::optional<bool> relogin() {
        // Stays empty if the callback does not run, which is what a relogin after a refused login
        // gives.
        std::optional<bool> answer;
        FacebookConnect::relogin("app", [&](bool restored) { answer = restored; });
        run.settle();
        return answer;
    }

    std::optional<FriendList> friends() {
        // Starts as an empty list, so an empty optional can only have come from the callback.
        std::optional<FriendList> answer = FriendList();
        FacebookConnect::getFriends([&](const auto& list) { answer = list; });
        run.settle();
        return answer;
    }

    TestRun run;
    FakeSocialNetwork& network = FakeSocialNetwork::install();
};

TEST_F(FacebookConnectTest, ALoginOpensASessionUnlessThereIsAToken) {
    EXPECT_FALSE(friends());
    EXPECT_EQ(login(), "55");
    network.token = "token";
    EXPECT_EQ(login(), "55");
    EXPECT_EQ(relogin(), true);
    EXPECT_EQ(friends().value().at(0)->name, "Bob");
    // The friends call made before any login leaves no entry, and "openSession" appears once
    // although login runs twice.
    EXPECT_THAT(network.asked, ElementsAre("openSession", "/me", "/me", "/me/friends"));
}

TEST_F(FacebookConnectTest, RefusalsAndIncompleteAnswersGiveNothing) {
    network.consents = false;
    EXPECT_EQ(login(), "null");
    EXPECT_EQ(relogin(), std::nullopt);

    network.consents = true;
    // A profile without an id counts as no profile.
    network.profile = Value::object({{"name", "Nobody"}});
    network.friends = Value::object({{"error", "expired"}});
    EXPECT_EQ(login(), "null");
    EXPECT_FALSE(friends());
}

TEST_F(FacebookConnectTest, DialogsCarryTheirParameters) {
    FacebookConnect::sendRequest("66", "Play!");
    FacebookConnect::share("n", "c", "d", "l");
    run.settle();
    // Parameters are recorded in alphabetical order of their keys, not in the order of the
    // arguments.
    EXPECT_THAT(network.asked,
                ElementsAre(R"(apprequests {"frictionless":"1","message":"Play!","to":"66"})",
                            R"(feed {"caption":"c","description":"d","link":"l","name":"n"})"));
}

TEST_F(FacebookConnectTest, TheEmulatorAsksNobodyAndLogsInOnlyWithATestProfile) {
    CoreApplication::isEmulator = true;
    EXPECT_EQ(login(), "null");
    FacebookConnect::TEST_PROFILE = {.id = "1"};
    EXPECT_EQ(login(), "1");
    // Here relogin does answer, with false, unlike the refused login above, where its callback
    // stays silent.
    EXPECT_EQ(relogin(), false);
    EXPECT_FALSE(friends());
    FacebookConnect::sendRequest("66", "Play!");
    EXPECT_THAT(network.asked, ElementsAre());
}

}  // namespace
}  // namespace test
