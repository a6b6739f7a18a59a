#include <gmock/gmock.h>

#include <filesystem>

#include "framework/services/account_service.h"
#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/config/single_results.h"
#include "platform/runtime/files.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/game/match_steps.h"
#include "tests/support/game/online_steps.h"
#include "tests/support/net/lossy_line.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/server/test_server.h"
#include "tests/support/tour/server_away_steps.h"

namespace test {
namespace {

using Online = OnlineGameApplication;
using Fault = LossyLine::Fault;

/// Players whose calls reach the real server, or not, or whose answers are lost on the way back, and who
/// expect each change to count exactly once.
class LostAnswerJourney : public testing::Test {
protected:
    /// Ends the run before.
    TestGame& launch() { return launchOn(*phone); }
    TestGame& launchOn(const TempFolder& device) { return launchOnLossyLine(mGame, device, server, line); }

    TestGame& game() { return *mGame; }
    void endRun() { mGame.reset(); }

    /// Alice on her phone, online, in the hub, with Rings enough for three purchases.
    void startOnline(const Person& person = {"alice_a"}) {
        endRun();
        phone.emplace();
        registerPlayer(launch(), person);
        game().app().updateCredits(3 * HINTS_PRICE);
        game().wait(1s);
        mRings = Online::account->credit;
        mHints = Config::ownedCount(PowerUp::HINTS);
    }

    /// As a screen asks, with the row that sells Hints; gives what the purchase answered.
    std::optional<Purchase> buyHints() {
        auto answer = std::make_shared<std::optional<Purchase>>();
        game().dispatch(VantrelEventType::BUY_ITEM, {Config::STORE_PACKAGES_DATA.front(),
                                                     [answer](Purchase outcome) { *answer = outcome; }});
        game().wait(1s);
        return *answer;
    }

    /// As a puzzle asks, `count` times in one turn, so that each call is noted before any has ended.
    void useHints(int count) {
        for (int hint = 0; hint < count; ++hint) {
            game().dispatch(VantrelEventType::CONSUME_ITEM, {.id = std::string(PowerUp::HINTS), .amount = 1});
        }
        game().wait(1s);
    }

    void whileAway(const std::function<void()>& change) { test::whileAway(game(), server, change); }
    void settleDown() { test::settleDown(game()); }

    /// The device shows what the server holds, and that is what the player did: `rings` more Rings and
    /// `hints` more Hints than at the start, each counted once.
    void expectCounted(double rings, int hints) {
        require(game(), game().waitUntil(Online::isOnline), "online");
        server::Database db(server.databasePath());
        const double idx = Online::player->idx;
        const double held = db.scalar("SELECT count FROM items WHERE player = ? AND item = ?",
                                      {idx, std::string(PowerUp::HINTS)})
                                .toNumber()
                                .value();
        const double credit =
            db.scalar("SELECT credit FROM accounts WHERE player_idx = ?", {idx}).toNumber().value();
        EXPECT_EQ(credit, mRings + rings);
        EXPECT_EQ(held, mHints + hints);
        EXPECT_EQ(Online::account->credit, credit);
        EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), held);
    }

    TestServer server{readPackageList(readFile(buildPath("assets/packs/packages.data")))};
    Person alice{"alice_a"};
    /// A new one for each player.
    std::optional<TempFolder> phone;
    LossyLine* line = nullptr;

private:
    std::optional<TestGame> mGame;
    double mRings = 0;
    int mHints = 0;
};

// A login that cannot connect, or whose answer is lost after the server booked the ledger.
TEST_F(LostAnswerJourney, AnOfflinePurchaseIsBookedWholeAndOnceWhateverBecomesOfTheLogin) {
    for (const Fault fault : {Fault::RefusedBeforeSending, Fault::AnswerLost, Fault::DroppedFromTheQueue}) {
        SCOPED_TRACE(static_cast<int>(fault));
        startOnline({"player" + std::to_string(static_cast<int>(fault))});
        whileAway([&] {
            ASSERT_EQ(buyHints(), Purchase::Bought);
            game().app().updateCredits(30);
            line->failNext(INIT, fault);
        });
        // The game logs in again by itself, and once more at the next start.
        settleDown();
        expectCounted(30 - HINTS_PRICE, HINTS_PER_PURCHASE);
        launch();
        reachHub(game());
        expectCounted(30 - HINTS_PRICE, HINTS_PER_PURCHASE);
    }
}

// The device cannot store that the ledger has been booked.
TEST_F(LostAnswerJourney, ALedgerWhoseClearingCannotBeStoredIsNotBookedAgain) {
    startOnline();
    whileAway([&] { ASSERT_EQ(buyHints(), Purchase::Bought); });
    // Once the upload has gone, nothing more of the ledger can be stored.
    line->beforeSending(INIT, [this] {
        for (const auto& file : std::filesystem::directory_iterator(phone->path())) {
            const std::string name = file.path().filename().string();
            if (name.find("offline") != std::string::npos && name.ends_with(".dat")) {
                std::filesystem::create_directory(file.path().string() + ".new");
            }
        }
    });
    settleDown();
    expectCounted(-HINTS_PRICE, HINTS_PER_PURCHASE);
    EXPECT_THAT(game().log(), testing::HasSubstr("offline was not stored"));

    for (int start = 0; start < 2; ++start) {
        launch();
        reachHub(game());
        expectCounted(-HINTS_PRICE, HINTS_PER_PURCHASE);
    }
}

// The server sells, and its answer is lost: the purchase shows as made, and goes again under its id.
TEST_F(LostAnswerJourney, APurchaseWhoseAnswerIsLostIsNeitherRepeatedNorForgotten) {
    startOnline();
    const int held = Config::ownedCount(PowerUp::HINTS);
    line->failNext(AccountService::BUY_ITEM, Fault::AnswerLost);
    EXPECT_EQ(buyHints(), Purchase::Bought);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), held + HINTS_PER_PURCHASE);
    EXPECT_THAT(game().texts(), testing::Not(testing::Contains(Language::ALERT_CONNECTION_ERROR)));
    settleDown();
    EXPECT_EQ(line->sentCount(AccountService::BUY_ITEM), 2);
    expectCounted(-HINTS_PRICE, HINTS_PER_PURCHASE);

    EXPECT_EQ(buyHints(), Purchase::Bought);
    expectCounted(-2 * HINTS_PRICE, 2 * HINTS_PER_PURCHASE);
}

// At the socket: a purchase that never reached the server shows as made and goes at the next login, and a
// second purchase is one more.
TEST_F(LostAnswerJourney, APurchaseThatCannotConnectIsSentAgainAndCanBeRepeated) {
    for (const Fault fault : {Fault::RefusedBeforeSending, Fault::DroppedFromTheQueue}) {
        SCOPED_TRACE(static_cast<int>(fault));
        startOnline({"player" + std::to_string(static_cast<int>(fault))});
        line->failNext(AccountService::BUY_ITEM, fault);
        EXPECT_EQ(buyHints(), Purchase::Bought);
        settleDown();
        expectCounted(-HINTS_PRICE, HINTS_PER_PURCHASE);
        EXPECT_EQ(buyHints(), Purchase::Bought);
        expectCounted(-2 * HINTS_PRICE, 2 * HINTS_PER_PURCHASE);
    }
}

// A puzzle solved online reaches a second device once, whatever becomes of the upload of its results.
TEST_F(LostAnswerJourney, APuzzleSolvedOnlineIsSolvedOnASecondDeviceWhateverBecomesOfItsUpload) {
    for (const Fault fault : {Fault::AnswerLost, Fault::RefusedBeforeSending, Fault::LostOnTheWay}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const Person solver{"solver" + std::to_string(static_cast<int>(fault))};
        startOnline(solver);
        game().tap(Language::MAIN_BUTTON_ARCADE);
        reach(game(), SceneName::MAIN_SINGLE);
        openPackage(game(), "first_steps");
        openLevel(game(), 3);
        line->failNext(AccountService::UPDATE_DATA, fault);
        solvePuzzle(game());
        settleDown();
        expectCounted(0, 0);

        endRun();
        phone.emplace();
        logIn(launch(), solver);
        settleDown();
        EXPECT_TRUE(SingleResults("first_steps").isFinished(0, 3));
    }
}

// A finished round is ended on the server once, whatever becomes of its call, and its opponent sees it.
TEST_F(LostAnswerJourney, ARoundWhoseEndIsLostEndsOnceAndReachesTheOpponent) {
    for (const Fault fault : {Fault::AnswerLost, Fault::RefusedBeforeSending, Fault::LostOnTheWay}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const std::string row = std::to_string(static_cast<int>(fault));
        const Person host{"hostess" + row};
        const Person guest{"guestling" + row};
        const TempFolder hostPhone;
        const TempFolder guestPhone;
        registerPlayer(launchOn(hostPhone), host);
        registerPlayer(launchOn(guestPhone), guest);
        challenge(game(), host.name);
        pickPackage(game());
        awaitStep(game());
        line->failNext(GameService::END_MATCH, fault);
        solveSteps(game());
        game().wait(6s);
        EXPECT_FALSE(game().shows(Language::ALERT_CONNECTION_ERROR));
        settleDown();
        game().tap(Language::MULTI_RESULT_MAINMENU_BUTTON);
        reachHub(game());
        EXPECT_EQ(matchButton(game(), host.name)->text(), Language::WAIT);

        server::Database db(server.databasePath());
        EXPECT_EQ(
            db.scalar("SELECT count(*) FROM sides WHERE player = ? AND results != ''", {Online::player->idx})
                .toNumber(),
            1);
        reachHub(launchOn(hostPhone));
        EXPECT_NE(matchButton(game(), guest.name)->text(), Language::WAIT);
    }
}

// Two logins at once, as when the player logs in by e-mail while the saved player is
// re-authenticated.
TEST_F(LostAnswerJourney, TwoLoginsAtOnceBookTheLedgerOnce) {
    startOnline();
    whileAway([&] {
        game().app().updateCredits(300);
        line->beforeSending(PlayerService::AUTHENTICATE, [this] {
            game().dispatch(GameEventType::LOGIN_EMAIL, {alice.email, alice.password, {}});
        });
    });
    settleDown();
    EXPECT_EQ(line->sentCount(PlayerService::LOGIN_EMAIL), 1);
    expectCounted(300, 0);
}

// A Hint whose answer is lost while the server goes on answering.
TEST_F(LostAnswerJourney, AHintWhoseAnswerIsLostCostsOneAndTheGameLogsInAgainWhereThePlayerIs) {
    startOnline();
    game().tap(Language::MAIN_BUTTON_ARCADE);
    reach(game(), SceneName::MAIN_SINGLE);
    openPackage(game(), "first_steps");
    openLevel(game(), 2);
    line->failNext(AccountService::CONSUME_ITEM, Fault::AnswerLost);
    tapButton(game(), "hints-single");
    game().wait(1s);
    EXPECT_FALSE(Online::isOnline());

    require(game(), game().waitUntil(Online::isOnline), "a login while the player stays in the puzzle");
    EXPECT_EQ(game().sceneName(), SceneName::GAME_SINGLE);
    EXPECT_EQ(line->sentCount(INIT), 2);
    expectCounted(0, -1);
}

// Hints whose calls are lost before the server has them, or whose answers are lost after, in turn.
TEST_F(LostAnswerJourney, HintsCostOneEachWhateverBecomesOfTheirCalls) {
    const std::vector<std::vector<Fault>> cases{
        {Fault::LostOnTheWay},
        {Fault::RefusedBeforeSending},
        {Fault::LostOnTheWay, Fault::AnswerLost},
        {Fault::AnswerLost, Fault::LostOnTheWay},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        SCOPED_TRACE(row);
        startOnline({"player" + std::to_string(row)});
        const std::vector<Fault>& faults = cases[row];
        for (const Fault fault : faults) line->failNext(AccountService::CONSUME_ITEM, fault);
        const int used = static_cast<int>(faults.size());
        const int held = Config::ownedCount(PowerUp::HINTS);
        useHints(used);
        EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), held - used);
        settleDown();
        expectCounted(0, -used);
        launch();
        reachHub(game());
        settleDown();
        expectCounted(0, -used);
    }
}

// While a login books the Hint used during it, the later Hint's call is lost on the way, and goes again.
TEST_F(LostAnswerJourney, AHintLostWhileTheLedgerIsBookedCostsOne) {
    startOnline();
    const auto whileTheRestGoes = [this] {
        line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
        useHints(1);
    };
    whileAway([&] {
        line->beforeSending(INIT, [this, whileTheRestGoes] {
            useHints(1);
            line->beforeSending(INIT, whileTheRestGoes);
        });
    });
    settleDown();
    EXPECT_EQ(line->sentCount(AccountService::CONSUME_ITEM), 2);
    expectCounted(0, -2);
}

// Another device uses two Hints while this one's call is lost: the lost one goes again, and all three count.
TEST_F(LostAnswerJourney, AHintLostWhileAnotherDeviceChangesTheCountCountsBesideIt) {
    startOnline();
    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    line->beforeSending(AccountService::CONSUME_ITEM, [this] {
        server::Database(server.databasePath())
            .run("UPDATE items SET count = count - 2 WHERE item = ?", {std::string(PowerUp::HINTS)});
    });
    useHints(1);
    settleDown();
    expectCounted(0, -3);
}

// The game is killed once the Hint's change is stored, before its call has left.
TEST_F(LostAnswerJourney, AHintKilledBeforeItsCallLeftCostsOne) {
    startOnline();
    const TempFolder disk;
    const auto copyFolder = [](const std::string& from, const std::string& to) {
        for (const auto& file : std::filesystem::directory_iterator(to)) std::filesystem::remove_all(file);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    };
    line->beforeSending(AccountService::CONSUME_ITEM, [&] { copyFolder(phone->path(), disk.path()); });
    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    useHints(1);
    endRun();

    copyFolder(disk.path(), phone->path());
    launch();
    reachHub(game());
    settleDown();
    expectCounted(0, -1);
}

// Rings credited online, by a rewarded video or the offer wall, whose call fails.
TEST_F(LostAnswerJourney, CreditedRingsCountOnceWhateverBecomesOfTheirCall) {
    startOnline();
    double credited = 0;
    for (const Fault fault : {Fault::RefusedBeforeSending, Fault::AnswerLost, Fault::LostOnTheWay}) {
        SCOPED_TRACE(static_cast<int>(fault));
        require(game(), game().waitUntil(Online::isOnline), "online");
        line->failNext(AccountService::UPDATE_CREDITS, fault);
        game().app().updateCredits(25);
        credited += 25;
        game().wait(1s);
        EXPECT_THAT(game().texts(), testing::Not(testing::Contains("Error Connect!")));
        settleDown();
        expectCounted(credited, 0);
    }
}

// The installation file is damaged, and the server no longer knows the device.
TEST_F(LostAnswerJourney, ADeviceThatTheServerNoLongerKnowsLogsInAgainWithItsLedger) {
    startOnline();
    whileAway([&] {
        ASSERT_EQ(buyHints(), Purchase::Bought);
        SingleResults("first_steps").markOpened(0, 4);
    });
    settleDown();
    server.stop();
    game().wait(5s);
    game().app().updateCredits(40);
    endRun();
    for (const auto& file : std::filesystem::directory_iterator(phone->path())) {
        if (file.path().filename().string().find("installation") != std::string::npos) {
            replaceFile(file.path(), asBytes("damaged"));
        }
    }
    server.restart();
    launch();
    require(game(), game().waitForScene(SceneName::LOGIN), "the login scene");
    logIn(game(), alice);
    expectCounted(40 - HINTS_PRICE, HINTS_PER_PURCHASE);
}

}  // namespace
}  // namespace test
