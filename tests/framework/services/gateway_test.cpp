/*
 * Calls the player, account and game services through their static functions and checks what goes
 * out on the wire and what comes back to the callbacks. Most cases share a fixture that opens a
 * session on a fake network; a test then scripts answers, makes calls and settles the run before
 * it reads the recorded calls, answers and log. The plain tests at the end leave that fixture out
 * because they need the moment before the first session or a peer of their own. The last fixture
 * sends the same services over HTTP to a loopback peer that misbehaves on request.
 */
#include <gmock/gmock.h>

#include "framework/net/remote_connection_service.h"
#include "framework/services/account_service.h"
#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "framework/vo/error.h"
#include "platform/data/json.h"
#include "tests/support/net/fake_network.h"
#include "tests/support/net/loopback_peer.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using namespace kelvane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

struct GatewayTest : testing::Test {
    // Members are initialized before this body runs, so the fake network is in place when init
    // makes its first call. Settling here means that each test starts with the session's start
    // already answered, which is why tests that count calls clear server.calls first.
    GatewayTest() {
        PlayerService::init("http://game.test/gateway", "production");
        run.settle();
    }

    // Appends each answer in order of arrival, a null one too, so that a test can check order and
    // number together. The callback holds the fixture's this pointer.
    ValueCallback record() {
        return [this](const Value& answer) { answers.push_back(answer); };
    }

    TestRun run;
    FakeNetwork& server = FakeNetwork::install();
    std::vector<Value> answers;
};

// The whole argument list is compared as JSON text, so order, number and type all count: 2 must go
// out as a number and "user" as a string. The change ids such as "c1" must not turn up among the
// arguments.
TEST_F(GatewayTest, EveryOperationSendsItsWireNameAndItsArgumentsInOrder) {
    const DeviceIdentity device{5, "uid", "token"};
    // One registration feeds three operations that each pick their own fields: the e-mail one
    // sends "digest" but not "fb", the other two send "fb" but not "digest". The device is spread
    // out into its three values at the end.
    const Registration full{2, "user", "fb", "mail", "digest", "first", "last", "name", device};
    // The getWorldScore row passes two arguments and expects four, as the service itself fills in
    // 0 and 30. The rows that capture by reference use device and full, so the table must not
    // outlive them.
    const std::tuple<Callback, std::string_view, std::string_view> table[] = {
        {[] { PlayerService::init("", ""); }, "PlayerServices.startSession", "[]"},
        {[] { PlayerService::endSession(); }, "PlayerServices.endSession", "[]"},
        {[&] { PlayerService::authenticate(2, "user", device); }, "PlayerServices.authenticate",
         R"([2,"user",5,"uid","token"])"},
        {[] {
             // This device has no token. A null goes out in its place, so the list keeps its six
             // positions.
             PlayerService::loginEmail(2, "mail", "digest", {5, "uid"});
         },
         "PlayerServices.loginEmail", R"([2,"mail","digest",5,"uid",null])"},
        {[] { PlayerService::checkUsername("user"); }, "PlayerServices.checkUsername", R"(["user"])"},
        {[] { PlayerService::checkEmail("mail"); }, "PlayerServices.checkEmail", R"(["mail"])"},
        {[&] { PlayerService::registerEmail(full); }, "PlayerServices.registerEmail",
         R"([2,"user","mail","digest","first","last","name",5,"uid","token"])"},
        {[&] { PlayerService::registerFacebook(full); }, "PlayerServices.registerFacebook",
         R"([2,"user","fb","mail","first","last","name",5,"uid","token"])"},
        {[&] { PlayerService::createPlayer(full); }, "PlayerServices.createPlayer",
         R"([2,"user","fb","mail","first","last","name",5,"uid","token"])"},
        {[] { PlayerService::searchPlayer(2, "bob", "email"); }, "PlayerServices.searchPlayer",
         R"([2,"bob","email"])"},
        {[] { PlayerService::sendResetPassword("mail"); }, "PlayerServices.sendResetPassword", R"(["mail"])"},
        {[] { AccountService::getAccount(2, 9); }, "AccountServices.getAccount", "[2,9]"},
        {[] { AccountService::updateCredits(2, 9, -50, "c1"); }, "AccountServices.updateCredits",
         "[2,9,-50]"},
        {[] {
             AccountService::update(2, 9, {{"sound_enabled", 0}});
         },
         "AccountServices.update", R"([2,9,{"sound_enabled":0}])"},
        {[] {
             AccountService::updateData(2, 9, {{"pack", "{}"}});
         },
         "AccountServices.updateData", R"([2,9,{"pack":"{}"}])"},
        {[] { AccountService::buyItem(2, 9, "item", 300, 5, "c2"); }, "AccountServices.buyItem",
         R"([2,9,"item",300,5])"},
        {[] { AccountService::consumeItem(2, 9, "item", 1, "c3"); }, "AccountServices.consumeItem",
         R"([2,9,"item",1])"},
        {[] { GameService::init(2, 7, std::make_shared<OfflineLedger>(OfflineLedger{-5})); },
         "GameServices.init", R"([2,7,{"credits":-5}])"},
        {[] { GameService::getMatches(7); }, "MatchServices.getMatches", "[7]"},
        {[] { GameService::getBestMatchPlayer(7); }, "MatchServices.getBestMatchPlayer", "[7]"},
        {[] { GameService::startMatchFacebook(2, 7, "fb", "name", "data", "state"); },
         "MatchServices.startMatchFacebook", R"([2,7,"fb","name","data","state"])"},
        {[] { GameService::startMatchEmail(2, 7, "mail", "name", "data", "state"); },
         "MatchServices.startMatchEmail", R"([2,7,"mail","name","data","state"])"},
        {[] { GameService::startMatch(4, 7, 8, "data", "state"); }, "MatchServices.startMatch",
         R"([4,7,8,"data","state"])"},
        {[] { GameService::endMatch(4, 7, "results", "c4"); }, "MatchServices.endMatch",
         R"([4,7,"results"])"},
        {[] { GameService::completeMatch(4, 7); }, "MatchServices.completeMatch", "[4,7]"},
        {[] { GameService::notifyMatch(2, 4, 8, "fb", "msg"); }, "MatchServices.notifyMatch",
         R"([2,4,8,"fb","msg"])"},
        {[] { GameService::getWorldScore(2, "board"); }, "GameServices.getWorldScore", R"([2,"board",0,30])"},
        {[] { GameService::getFriendsScore(2, "board", "fb", {"pal"}); }, "GameServices.getFriendsScore",
         R"([2,"board","fb",["pal"]])"},
        {[] {
             GameService::getPlayerScore(2, "board", 7, {8, 9});
         },
         "GameServices.getPlayerScore", R"([2,"board",7,[8,9]])"},
        {[] { GameService::submitScore(2, "board", 7, 900); }, "GameServices.submitScore",
         R"([2,"board",7,900])"},
    };
    for (const auto& [operation, wireName, arguments] : table) {
        operation();
        // Without settling, back() could still be the previous row's call, because a call waits in
        // the queue until the one before it has ended.
        run.settle();
        EXPECT_EQ(server.calls.back().target, wireName);
        EXPECT_EQ(toJson(server.calls.back().arguments), arguments) << wireName;
    }
}

// A change can be told apart by an id that travels beside the arguments. With mustUnderstand
// false, a server that does not know the header may still carry out the call.
TEST_F(GatewayTest, AChangeCarriesItsIdInAHeaderThatAServerMayPassOver) {
    server.calls.clear();
    AccountService::consumeItem(2, 9, "item", 1, "change-1");
    // The ledger brings the id in its own field, where the other two changes get it as a
    // parameter.
    GameService::init(2, 7, std::make_shared<OfflineLedger>(OfflineLedger{.credits = -5, .id = "ledger-1"}));
    GameService::endMatch(4, 7, "results", "round-1");
    AccountService::getAccount(2, 9);
    run.settle();
    // Stops the test here if a call is absent, since the loop and the last check index into the
    // list.
    ASSERT_EQ(server.calls.size(), 4U);
    const std::vector<std::string> ids = {"change-1", "ledger-1", "round-1"};
    for (std::size_t call = 0; call < ids.size(); ++call) {
        const std::vector<RemotingHeader>& headers = server.calls[call].headers;
        ASSERT_EQ(headers.size(), 1U);
        EXPECT_EQ(headers[0].name, "changeId");
        EXPECT_FALSE(headers[0].mustUnderstand);
        EXPECT_EQ(headers[0].value, Value(ids[call]));
    }
    // getAccount only reads, so it carries no header.
    EXPECT_TRUE(server.calls[3].headers.empty());
}

TEST_F(GatewayTest, OneSessionIdServesTheRunAndStaysOutOfTheLog) {
    // A second init keeps the first address, session id and version, and still sends a request at
    // once: requests.at(1) is there without settling.
    PlayerService::init("http://other.test/", "debug");
    const std::string url = server.requests.at(0).url;
    EXPECT_THAT(url, testing::MatchesRegex("http://game.test/gateway\\?SID=[0-9a-f]{40}&version=production"));
    EXPECT_EQ(server.requests.at(1).url, url);
    EXPECT_THAT(run.log(), HasSubstr("[Services] Gateway already initialized."));
    // SID is the first parameter of the URL, so the 40 characters after the first '=' are the
    // session id.
    EXPECT_THAT(run.log(), Not(HasSubstr(url.substr(url.find('=') + 1, 40))));
}

// Four calls are made at once and must leave one by one. The answers false and the text "null"
// have to arrive as they are; only a fault or a VO_Error turns into a null value.
TEST_F(GatewayTest, CallsGoOutOneAtATimeAndOnlyFailuresBecomeNull) {
    server.latency = 160ms;
    server.calls.clear();
    // endSession gets no scripted answer on purpose: it is the call that ends in the NO_ANSWER
    // fault.
    server.answer(PlayerService::CHECK_USERNAME, VO_Error{3, "taken"});
    server.answer(AccountService::CONSUME_ITEM, false);
    server.answer(GameService::SUBMIT_SCORE, "null");
    PlayerService::endSession(record());
    PlayerService::checkUsername("bob", record());
    AccountService::consumeItem(2, 9, "item", 1, {}, record());
    GameService::submitScore(2, 1, 7, 900, record());

    // The check comes before the wait in each round: one call is out at 0 ms, two at 160, three at
    // 320 and four at 480. The wait after the last check brings in the fourth answer.
    for (std::size_t sent = 1; sent <= 4; ++sent, run.wait(160ms)) EXPECT_EQ(server.calls.size(), sent);
    EXPECT_THAT(answers, ElementsAre(Value(), Value(), Value(false), Value("null")));
    EXPECT_THAT(run.log(), HasSubstr("[Services] faultCode: NO_ANSWER"));
    EXPECT_THAT(run.log(), HasSubstr("[Services] Error code: 3 msg: taken"));
}

// Callbacks are kept by wire name, not by call. The one for "b" replaces the one for "a" and
// receives the first answer to arrive, "first"; the answer to "b" then finds no callback, or three
// values would be recorded.
TEST_F(GatewayTest, AWireNameHasOnePendingCallbackWhichMayMakeTheSameCallAgain) {
    server.answer(PlayerService::CHECK_USERNAME, "first");
    PlayerService::checkUsername("a", [](const Value&) { FAIL(); });
    server.answer(PlayerService::CHECK_USERNAME, "second");
    PlayerService::checkUsername("b", record());
    run.settle();
    // The entry must be free before the callback runs. If it were cleared afterwards, the callback
    // that "d" registers from inside would be lost and "second" would not be recorded.
    PlayerService::checkUsername("c", [&](const Value&) { PlayerService::checkUsername("d", record()); });
    run.settle();
    EXPECT_THAT(answers, ElementsAre(Value("first"), Value("second")));
}

// A change reports in three ways: the answer callback gets the value, the outcome callback hears
// how that very call ended, and the watcher hears of every change without being told which.
TEST_F(GatewayTest, EachChangeIsToldHowItsOwnCallEndedAndARefusalIsAnAnswer) {
    using enum CallOutcome;
    std::vector<CallOutcome> watched;
    Service::watchChanges([&](CallOutcome outcome) { watched.push_back(outcome); });
    std::vector<std::pair<std::string, CallOutcome>> settled;
    const auto consume = [&](const std::string& item) {
        // The item is captured by copy, because the outcome arrives during settle, when the string
        // passed to consume is already gone.
        AccountService::consumeItem(2, 9, item, 1, {}, record(), [&settled, item](CallOutcome outcome) {
            settled.emplace_back(item, outcome);
        });
    };
    server.answer(AccountService::CONSUME_ITEM, VO_Error{4, "Not enough of that item"});
    consume("refused");
    run.settle();
    server.answer(AccountService::CONSUME_ITEM, true);
    consume("answered");
    run.settle();
    // Here the request goes out but its answer does not come back, so nobody can tell whether the
    // change was made. That is Unknown, as opposed to NotSent for an unreachable server.
    server.lose(AccountService::CONSUME_ITEM);
    consume("lost");
    run.settle();
    // One request each for "refused", "answered" and "lost"; a fourth would mean that the lost
    // change had been sent again.
    EXPECT_EQ(server.sent(AccountService::CONSUME_ITEM).size(), 3u);

    // The second call takes the first one's callback, but each is told of its own end.
    server.stopLosing();
    server.reachable = false;
    consume("first");
    consume("second");
    PlayerService::checkUsername("bob", record());
    run.settle();
    EXPECT_THAT(settled, ElementsAre(Pair("refused", Refused), Pair("answered", Answered),
                                     Pair("lost", Unknown), Pair("first", NotSent), Pair("second", NotSent)));
    // Five outcomes for five changes: checkUsername failed too, but it changes nothing and is not
    // watched.
    EXPECT_THAT(watched, ElementsAre(Refused, Answered, Unknown, NotSent, NotSent));
    // "first" and "second" share one callback and so leave one null between them. The last null
    // belongs to checkUsername.
    EXPECT_THAT(answers, ElementsAre(Value(), Value(true), Value(), Value(), Value()));

    // A call that pays is watched too, so that a lost answer leads to a login that shows what it paid.
    server.reachable = true;
    server.lose(GameService::COMPLETE_MATCH);
    GameService::completeMatch(4, 7);
    run.settle();
    EXPECT_EQ(watched.back(), Unknown);
}

// The wrong values are a text, a number, a list and a record of another type. None may be bent to
// fit: Value(1), for instance, does not pass as true for checkEmail.
TEST_F(GatewayTest, AnAnswerOfTheWrongTypeIsAFailure) {
    for (const Value& wrong : {Value("null"), Value(1), Value::array({1, 2}), toValue(VO_Account{})}) {
        for (const auto name : {GameService::GET_PLAYER_MATCHES, GameService::GET_BEST_MATCH_PLAYER,
                                PlayerService::CHECK_EMAIL}) {
            server.answer(name, wrong);
        }
        // Counted afresh for each wrong value. Three means that every callback ran and got an
        // empty result, so a callback that was never called shows up as well.
        int failures = 0;
        GameService::getMatches(7, [&](const MatchListPtr& list) { failures += !list; });
        GameService::getBestMatchPlayer(7, [&](const PlayerPtr& player) { failures += !player; });
        // The optional keeps a failure apart from the plain answer that the address is not known.
        PlayerService::checkEmail("mail", [&](std::optional<bool> known) { failures += !known.has_value(); });
        run.settle();
        EXPECT_EQ(failures, 3) << toJson(wrong);
    }
}

TEST_F(GatewayTest, AResultCanBeHeldUntilItsDataIsReady) {
    AMFPHPService gateway("http://game.test/gateway");
    // With this off, an answer neither raises READY nor releases the queue until
    // handleLoaderDataReady is called.
    gateway.handleReady = false;
    gateway.listen(gateway, RemoteConnectionServiceEvent::READY,
                   [&](const RemoteConnectionServiceEvent& event) { answers.push_back(event.data); });
    server.answer("A.first", 1);
    gateway.send("A.first");
    gateway.send("A.second", 1, "two");
    run.settle();
    // Settling gave "A.second" time to leave, so it is being held back and is not merely slow.
    EXPECT_THAT(server.sent("A.second"), ElementsAre());

    gateway.handleLoaderDataReady("ready");
    // The listener gets the data passed in by hand; the server's own answer, 1, does not reach it.
    EXPECT_THAT(answers, ElementsAre(Value("ready")));
    EXPECT_THAT(server.sent("A.second"), ElementsAre(Value::array({1, "two"})));
}

// Uses no fixture, as its constructor would already open a session. The early call is not kept for
// later: its callback must not run, not even with null, and the one recorded call is the session's
// start.
TEST(Gateway, ACallBeforeTheFirstSessionIsDropped) {
    TestRun run;
    const FakeNetwork& server = FakeNetwork::install();
    PlayerService::endSession([](const Value&) { FAIL(); });
    PlayerService::init("http://game.test/gateway", "");
    run.settle();
    EXPECT_EQ(server.calls.size(), 1);
}

TEST(Gateway, AChangeReachesAServerThatHangsUpOnceAndIsNotCalledNotSent) {
    TestRun run;
    // The session's start is answered on a connection that the transport keeps open.
    const HangingUpPeer peer(2);
    PlayerService::init(peer.url(), "production");
    run.settle();
    std::optional<CallOutcome> settled;
    AccountService::consumeItem(2, 9, "item", 1, "change-1", nullptr,
                                [&](CallOutcome outcome) { settled = outcome; });
    run.settle();
    // The two requests are the session's start and the change, so the change did arrive, and once
    // only. NotSent would wrongly invite the caller to repeat it.
    EXPECT_EQ(peer.requestsRead(), 2);
    EXPECT_EQ(settled, CallOutcome::Unknown);
}

/// Misbehaves in the way that the call's first argument names.
LoopbackPeer::Reply misbehave(const LoopbackPeer::Request& request) {
    const RemotingCall call = decodeRemotingCalls(asBytes(request.body)).at(0);
    const std::string manner = Value(call.arguments).at(0).text();
    // The answer's body is the content type of the request, which lets the "proper" case check
    // that header as well. A "stray" answer names a response id that the call did not use.
    const std::string answer(asText(
        encodeRemotingAnswers({{manner == "stray" ? "/99" : call.responseId, false, request.contentType}})));
    if (manner == "html") return {.body = "<b>Fatal error</b>"};
    if (manner == "cut") return {.body = answer.substr(0, answer.size() - 1)};
    // An "error" reply has a sound body, so the status of 500 alone has to make the call fail.
    return {.status = manner == "error" ? 500 : 200, .body = answer, .silent = manner == "silent"};
}

// Runs the services against a listening peer. The peer is declared first, so it exists before the
// session starts and outlives the run; it is optional so that a test can take it away midway.
struct GatewayOverHttpTest : testing::Test {
    GatewayOverHttpTest() {
        PlayerService::init(peer->url("/gateway"), "production");
        run.settle();
    }

    // The manner travels as the username, which is the first argument that misbehave reads.
    // Emptying answer first keeps "nothing yet" apart from a null answer.
    void ask(const std::string& manner) {
        answer.reset();
        PlayerService::checkUsername(manner, [this](const Value& value) { answer = value; });
    }

    std::optional<LoopbackPeer> peer{misbehave};
    TestRun run;
    std::optional<Value> answer;
};

TEST_F(GatewayOverHttpTest, AGarblingOrVanishedPeerFailsTheCall) {
    // "proper" comes last to show that four failures in a row leave the service in working order.
    for (const std::string manner : {"html", "cut", "stray", "error", "proper"}) {
        ask(manner);
        run.settle();
        EXPECT_EQ(answer, manner == "proper" ? Value("application/x-amf") : Value()) << manner;
    }
    // Destroys the peer, so the next call has nobody to connect to and is logged as not sent.
    peer.reset();
    ask("proper");
    run.settle();
    EXPECT_EQ(answer, Value());
    EXPECT_THAT(run.log(), HasSubstr("[Services] Connection Fault Not sent PlayerServices.checkUsername"));
}

TEST_F(GatewayOverHttpTest, SilenceFailsTheCallAfterFiveSecondsAndTheQueueGoesOn) {
    ask("silent");
    bool nextAnswered = false;
    // Queued behind the silent call, and can only go out once that one has been given up.
    PlayerService::endSession([&](const Value& value) { nextAnswered = !value.isNull(); });
    while (!peer->holdsARequest()) eventLoop().turn();

    run.waitsForTransfers = false;
    // The limit is tested to the millisecond: at 4999 ms answer is still empty, and at 5000 ms it
    // holds null.
    run.wait(4999ms);
    EXPECT_FALSE(answer);
    run.wait(1ms);
    EXPECT_EQ(answer, Value());

    // The queued call is an ordinary transfer, so the run goes back to waiting for transfers
    // before it settles.
    run.waitsForTransfers = true;
    run.settle();
    EXPECT_TRUE(nextAnswered);
}

}  // namespace
}  // namespace test
