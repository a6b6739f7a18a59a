#include <gmock/gmock.h>

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/config/single_results.h"
#include "platform/runtime/files.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/game/match_steps.h"
#include "tests/support/game/online_steps.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/server/test_server.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Online = OnlineGameApplication;

const std::string FIRST_PACKAGE = "first_steps";

std::string withoutSeparators(std::string figure) {
    std::erase(figure, ',');
    return figure;
}

/// Players whose server goes away in the middle of what they do, and comes back while the game runs on.
class ServerAwayJourney : public testing::Test {
protected:
    /// Each device is a data folder.
    struct Player : Person {
        TempFolder phone{};
        TempFolder tablet{};
    };

    /// Ends the run before.
    TestGame& launch(const TempFolder& device) {
        return mGame.emplace(GameOptions{.dataFolder = device.path(), .server = server.url()});
    }

    TestGame& game() { return *mGame; }

    /// Long enough for the game to notice that the server is back, and to do all that it has to.
    void restartServer() {
        server.restart();
        game().wait(10s);
    }

    /// The device's item counts and Rings are those that the server holds for its player.
    void expectAgreement() {
        server::Database db(server.databasePath());
        const double idx = Online::player->idx;
        for (const char* item : {PowerUp::DOUBLE_SCORE, PowerUp::HINTS}) {
            const Value count =
                db.scalar("SELECT count FROM items WHERE player = ? AND item = ?", {idx, std::string(item)});
            EXPECT_EQ(Config::ownedCount(item), count.toNumber()) << item;
        }
        EXPECT_EQ(Online::account->credit,
                  db.scalar("SELECT credit FROM accounts WHERE player_idx = ?", {idx}).toNumber());
    }

    void openArcadeLevel(int slot) {
        game().tap(Language::MAIN_BUTTON_ARCADE);
        reach(game(), SceneName::MAIN_SINGLE);
        openPackage(game(), FIRST_PACKAGE);
        openLevel(game(), slot);
    }

    /// Grace has a match that waits for Adelle, who plays her half with the server away from the first
    /// step on, and uses Double Score in it. Gives the total that her round showed.
    std::string playHalfWhileAway() {
        registerPlayer(launch(grace.phone), grace);
        registerPlayer(launch(adelle.phone), adelle);
        challenge(game(), grace.name);
        pickPackage(game());
        awaitStep(game());
        server.stop();
        game().tap(booster(game(), DOUBLE_SCORE));
        solveSteps(game());
        // Once the total has counted up, while the last message shows.
        game().wait(1s);
        std::string total = withoutSeparators(scores(game()).at(0));
        // The round waits on the device, and shows as played.
        reach(game(), SceneName::GAMEOVER_MULTI);
        EXPECT_FALSE(game().shows(Language::ALERT_CONNECTION_ERROR));
        return total;
    }

    TestServer server{readPackageList(readFile(buildPath("assets/packs/packages.data")))};
    Player alice{{"alice_a"}};
    Player adelle{{"adelle"}};
    Player grace{{"gracie"}};

private:
    std::optional<TestGame> mGame;
};

TEST_F(ServerAwayJourney, APowerUpUsedWhileTheServerIsAwayStaysUsedOnEveryDevice) {
    registerPlayer(launch(alice.phone), alice);
    const int hints = Config::ownedCount(PowerUp::HINTS);
    openArcadeLevel(2);
    server.stop();
    tapButton(game(), "hints-single");
    game().wait(1s);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), hints - 1);

    // Coming back does not take the player out of the puzzle.
    restartServer();
    EXPECT_EQ(game().sceneName(), SceneName::GAME_SINGLE);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), hints - 1);
    expectAgreement();

    for (const TempFolder* device : {&alice.phone, &alice.tablet}) {
        TestGame& again = launch(*device);
        if (device == &alice.tablet) logIn(again, alice);
        reachHub(again);
        EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), hints - 1);
    }
}

TEST_F(ServerAwayJourney, APuzzleSolvedWhileTheServerIsAwayIsSolvedOnASecondDeviceBeforeAnyRestart) {
    registerPlayer(launch(alice.phone), alice);
    openArcadeLevel(3);
    server.stop();
    solvePuzzle(game());
    restartServer();

    logIn(launch(alice.tablet), alice);
    EXPECT_TRUE(SingleResults(FIRST_PACKAGE).isFinished(0, 3));
}

TEST_F(ServerAwayJourney, ARoundFinishedWhileTheServerIsAwayIsSentOnceItIsBack) {
    const std::string total = playHalfWhileAway();
    restartServer();
    game().tap(Language::MULTI_RESULT_MAINMENU_BUTTON);
    reachHub(game());
    EXPECT_EQ(matchButton(game(), grace.name)->text(), Language::WAIT);
    EXPECT_EQ(Config::ownedCount(PowerUp::DOUBLE_SCORE), 4);
    expectAgreement();

    launch(grace.phone);
    reachHub(game());
    game().tap(matchButton(game(), adelle.name));
    reach(game(), SceneName::GAME_MULTI);
    EXPECT_THAT(scores(game()), ElementsAre("0", total));
}

TEST_F(ServerAwayJourney, ABuyWhileTheServerIsAwayShowsAsMadeAndIsBookedOnceItIsBack) {
    struct Place {
        const char* name;
        std::function<void()> open;
        std::string row;
    };
    const Place places[] = {
        {"store",
         [this] {
             game().tap(Language::STORE_TITLE);
             require(game(), game().waitForOverlay(SceneName::STORE), "the store");
             game().tap(Language::STORE_BUTTON_PACKAGE);
         },
         "pocket"},
        {"package list",
         [this] {
             game().tap(Language::MAIN_BUTTON_ARCADE);
             reach(game(), SceneName::MAIN_SINGLE);
         },
         "pebbles"},
    };
    registerPlayer(launch(alice.phone), alice);
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        reachHub(launch(alice.phone));
        place.open();
        game().wait(1s);
        const double rings = Online::account->credit;

        const auto price = findPackageButton(game(), place.row);
        server.stop();
        game().tap(price);
        game().wait(1s);
        EXPECT_THAT(game().texts(), Not(Contains(Language::STORE_ALERT_TITLE)));
        EXPECT_THAT(game().texts(), Not(Contains(Language::ALERT_CONNECTION_ERROR)));
        const double shown = Online::account->credit;
        EXPECT_LT(shown, rings);

        restartServer();
        game().wait(60s);
        EXPECT_EQ(Online::account->credit, shown);
        expectAgreement();
    }
}

TEST_F(ServerAwayJourney, RingsCollectedFromARoundAreThereWhenTheGameStartsWithoutTheServer) {
    registerPlayer(launch(grace.phone), grace);
    registerPlayer(launch(adelle.phone), adelle);
    challenge(game(), grace.name);
    pickPackage(game());
    playRound(game());

    // Grace ends the round and is paid at once; Adelle is paid when she has seen the outcome.
    for (Player* player : {&grace, &adelle}) {
        SCOPED_TRACE(player->name);
        TestGame& game = launch(player->phone);
        reachHub(game);
        const double before = Online::account->credit;
        game.tap(matchButton(game, player == &grace ? adelle.name : grace.name));
        if (player == &grace) {
            solveSteps(game);
            require(game, game.waitUntil([&] { return game.sceneName() == SceneName::GAMEOVER_MULTI; }),
                    "the outcome");
        } else {
            passResults(game);
            game.wait(500ms);
        }
        // Before the game-over scene reloads the account.
        const double paid = Online::account->credit;
        EXPECT_GT(paid, before);

        server.stop();
        launch(player->phone);
        EXPECT_EQ(Online::account->credit, paid);
        server.restart();
    }
}

}  // namespace
}  // namespace test
