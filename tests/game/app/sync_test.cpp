/*
 * Follows offline play to the server and back. Changes made offline gather in a ledger that
 * travels with the initialisation call, and it is dropped once the server has answered. Results
 * are then merged and uploaded under the account from the reply. The first tests use the fake
 * network to inspect calls or make them fail, and the last two run against a real test server to
 * check the sums.
 */
#include "game/config/language.h"
#include "game/config/single_results.h"
#include "tests/game/app/shell_game.h"
#include "tests/support/server/test_server.h"

namespace test {
namespace {

constexpr const char* INIT = "GameServices.init";
constexpr const char* UPLOAD = "AccountServices.updateData";

/// The ledger that a call of "GameServices.init" carried, which has an id.
std::string sentLedger(const std::string& sentInit) {
    // The ledger is the third argument of the call. A text that is not an array ends in an
    // exception from value.
    const platform::Value ledger = fromJson<platform::Value::Array>(sentInit).value().at(2);
    EXPECT_THAT(ledger["id"].text(), MatchesRegex("[0-9a-f]{40}"));
    return toJson(ledger);
}

// The board is the same for each result, with 5 flows and 25 cells complete, so the moves alone
// decide: 5 are perfect and 12 are not.
PuzzleResult solvedIn(int moves) {
    return {.flowCount = 5, .fillCount = 25, .moveCount = moves, .totalFlow = 5, .totalFill = 25};
}

TEST(Sync, AResultKeepsItsBestAndLiesInTheLedger) {
    ShellGame game;
    const SingleResults results("p");
    results.markOpened(1, 12);
    EXPECT_EQ(Vantrel::getProperties(OFFLINE_GROUP)->level->at("p").at("1_12"), "{}");
    EXPECT_FALSE(results.isFinished(1, 12));

    EXPECT_TRUE(results.recordCompletion(1, 12, solvedIn(5)).isPerfect());
    const PuzzleResult replay = results.recordCompletion(1, 12, solvedIn(12));
    // Opening a solved puzzle again must not replace its record with an empty one. The replay
    // keeps 5 as its best count after 12 moves.
    results.markOpened(1, 12);
    EXPECT_EQ(replay.bestMoveCount, 5);
    EXPECT_FALSE(replay.isPerfect());
    EXPECT_EQ(results.find(1, 12), replay);
    EXPECT_EQ(fromJson<PuzzleResult>(Vantrel::getProperties(OFFLINE_GROUP)->level->at("p").at("1_12")),
              replay);
}

TEST(Sync, SendsTheLedgerAndUploadsUnderTheRepliedAccount) {
    ShellGame game;
    SingleResults("p").markOpened(0, 0);
    const std::string ledger = jsonOf(OFFLINE_GROUP);
    game.logIn();

    ASSERT_THAT(game.sent(INIT), SizeIs(1));
    EXPECT_EQ(sentLedger(game.sent(INIT).at(0)), ledger);
    // The results of a package are sent as JSON text inside the JSON arguments, hence the escaped
    // quotes. The account number 70 is known only from the reply, so the upload has to follow the
    // initialisation.
    EXPECT_THAT(game.sent(UPLOAD), ElementsAre(R"([2,70,{"p":"{\"0_0\":{}}"}])"));
    EXPECT_EQ(jsonOf(OFFLINE_GROUP), "null");
}

TEST(Sync, AFailureIsShownAndKeepsTheLedger) {
    ShellGame game;
    game.dispatch(VantrelEventType::CONSUME_ITEM, {PowerUp::HINTS, 1});
    const std::string ledger = jsonOf(OFFLINE_GROUP);
    game.network().latency = 20ms;
    // The login itself succeeds, but the initialisation has no answer.
    game.logIn(std::nullopt);

    EXPECT_THAT(game.texts(), IsSupersetOf({Language::OOPS, Language::ALERT_CONNECTION_ERROR}));
    EXPECT_EQ(game.scene<BlankScene>()->updatesWithData, 1);
    EXPECT_EQ(Vantrel::connectionStatus, ConnectionStatus::DISCONNECTED);
    // Kept whole, under the id that it went with.
    EXPECT_EQ("[2,7," + toJson(toValue(Vantrel::getProperties(OFFLINE_GROUP)->upload)) + "]",
              game.sent(INIT).at(0));
    EXPECT_EQ(sentLedger(game.sent(INIT).at(0)), ledger);
    EXPECT_THAT(game.sent(UPLOAD), IsEmpty());
}

TEST(Sync, ALedgerThatIsNotSentOrLosesItsAnswerStaysWholeAndGoesAgainUnderItsId) {
    // The two failures differ for the server: in one it never sees the call, in the other it may
    // have booked the ledger already.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "the answer is lost" : "nothing is sent");
        ShellGame game;
        // The first 100 Rings and these 500 cover the 400 for the hints, so the ledger holds
        // credits, items and results at once.
        game.app().updateCredits(500);
        ASSERT_EQ(game.buy(Config::STORE_PACKAGES_DATA.front()), true);
        game.dispatch(VantrelEventType::CONSUME_ITEM, {PowerUp::DOUBLE_SCORE, 1});
        SingleResults("p").markOpened(0, 0);
        const std::string ledger = jsonOf(OFFLINE_GROUP);

        // The login's own call is answered, and its initialisation is not.
        game.network().reachable = true;
        game.network().answer("PlayerServices.startSession", true);
        game.network().answer("PlayerServices.loginEmail", ShellGame::initReply().player);
        ASSERT_TRUE(game.waitUntil(MobileApplication::internetAvailable));
        // The delay keeps the login's call under way while the lines below change the network, so
        // the failure strikes the initialisation that follows it.
        game.network().latency = 20ms;
        game.dispatch(GameEventType::LOGIN_EMAIL, {"ann@example.org", "secret", {}});
        if (taken) {
            game.network().lose(INIT);
        } else {
            game.network().reachable = false;
        }
        game.wait(100ms);
        EXPECT_THAT(game.texts(), Contains(Language::ALERT_CONNECTION_ERROR));
        EXPECT_THAT(game.sent(INIT), SizeIs(taken ? 1 : 0));

        // Comes before the second login, which would otherwise lose its answer as well.
        game.network().stopLosing();
        game.logIn();
        const std::vector<std::string> inits = game.sent(INIT);
        ASSERT_THAT(inits, SizeIs(taken ? 2 : 1));
        EXPECT_EQ(sentLedger(inits.back()), ledger);
        // Equal texts mean that the repeated call has the same id and content as the lost one.
        // When nothing was sent the first time, both ends of the list are the same call.
        EXPECT_EQ(inits.front(), inits.back());
        EXPECT_EQ(jsonOf(OFFLINE_GROUP), "null");
    }
}

TEST(Sync, WhatChangesWhileTheInitialisationIsUnderWayIsBookedOnceAndShown) {
    const TestServer server;
    ShellGame game({.server = server.url()});
    ASSERT_TRUE(game.waitUntil(MobileApplication::internetAvailable));
    game.app().updateCredits(300);
    game.dispatch(GameEventType::CREATE_EMAIL_PLAYER, {"ann", "ann@example.org", "secret", {}});
    // This call is answered between the registration and the initialisation.
    const auto earnAndSpend = [&](std::optional<bool> /*registered*/) {
        EXPECT_EQ(Vantrel::connectionStatus, ConnectionStatus::INITING);
        game.app().updateCredits(50);
        game.dispatch(VantrelEventType::BUY_ITEM, {Config::STORE_PACKAGES_DATA.front(), {}});
    };
    game.dispatch(GameEventType::CHECK_EMAIL, {"ann@example.org", earnAndSpend});
    // Waits for the ledger to empty, not merely for the game to be online, because the changes
    // made in the callback have to be booked too before the sums are checked.
    ASSERT_TRUE(game.waitUntil([] { return jsonOf(OFFLINE_GROUP) == "null"; }));

    constexpr double DAILY_BONUS = 10;
    EXPECT_TRUE(Vantrel::isOnline());
    // From the 100 Rings of a first run this gives 100 + 300 + 50 - 400 + 10 = 60. Booking the
    // late changes twice or losing them would give another sum.
    EXPECT_EQ(Vantrel::account->credit, Config::DEFAULT_CREDITS + 300 + 50 - 400 + DAILY_BONUS);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 10);
    EXPECT_EQ(Config::DAILY_BONUS_DATA->bonus, DAILY_BONUS);
}

TEST(Sync, TwoDevicesShareRingsItemsAndResultsThroughTheRealServer) {
    const TestServer server;
    const auto goOnline = [](ShellGame& game, const auto& type, const auto& request) {
        ASSERT_TRUE(game.waitUntil(MobileApplication::internetAvailable));
        game.dispatch(type, request);
        ASSERT_TRUE(game.waitUntil(Vantrel::isOnline)) << game.log();
        game.settle();
    };
    // One object serves both devices, since it works on the results of the game that is running
    // and keeps none of the first device's for the second.
    const SingleResults results("classic");
    double credit = 0;
    {
        ShellGame first({.server = server.url()});
        results.recordCompletion(0, 0, solvedIn(9));
        results.recordCompletion(0, 1, solvedIn(6));
        first.app().updateCredits(900);
        ASSERT_EQ(first.buy(Config::STORE_PACKAGES_DATA.front()), true);
        goOnline(first, GameEventType::CREATE_EMAIL_PLAYER,
                 CreateEmailPlayerRequest{"ann", "ann@example.org", "secret", {}});
        EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 10);

        // Taken before the second purchase, so it states what the server should hold after it,
        // including any bonus paid on going online.
        credit = Vantrel::account->credit - 400;
        ASSERT_EQ(first.buy(Config::STORE_PACKAGES_DATA.front()), true);
        first.dispatch(VantrelEventType::CONSUME_ITEM, {PowerUp::HINTS, 1});
        // Gives the consumption time to reach the server before this device is shut down.
        first.wait(100ms);
    }
    ShellGame second({.server = server.url()});
    // The server has 9 moves for this puzzle and 6 for the next, which is merely opened here. The
    // merge must take this device's 5 for the one and the server's 6 for the other.
    results.recordCompletion(0, 0, solvedIn(5));
    results.markOpened(0, 1);
    goOnline(second, GameEventType::LOGIN_EMAIL, EmailLoginRequest{"ann@example.org", "secret", {}});

    // The second device's own starting Rings must not be added to the shared account.
    EXPECT_EQ(Vantrel::account->credit, credit);
    // The 10 hints after registration, 5 bought online and 1 used make 14.
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 14);
    EXPECT_EQ(results.find(0, 0)->bestMoveCount, 5);
    EXPECT_EQ(results.find(0, 1)->bestMoveCount, 6);
}

}  // namespace
}  // namespace test
