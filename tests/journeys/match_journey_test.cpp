/*
 * Plays whole online matches through the game's own scenes against a test server, with two players
 * who take turns on a single running game. The fixture registers both, and a test then moves
 * between them by relaunching: the device folder and the server's database outlive a launch, the
 * scenes do not. Helpers read scores, outcome rows and the balance off the running game, so what
 * one player did is checked again from the other's side. Later tests cover leaving a round,
 * unreadable stored data and a server that goes away halfway.
 */
#include <gmock/gmock.h>

#include "framework/utils/string_util.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/scene/match_data.h"
#include "game/ui/result_icon.h"
#include "game/ui/result_message.h"
#include "game/ui/results_panel.h"
#include "game/ui/step_icon.h"
#include "platform/runtime/files.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/game/match_steps.h"
#include "tests/support/game/online_steps.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/server/test_server.h"

namespace test {
namespace {

using testing::_;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// What a new account holds after its first daily bonus.
constexpr double FIRST_RINGS = 110;
constexpr int FIRST_POWER_UPS = 5;

// The account is static, so this is the balance of whoever's game was launched last. Call switchTo
// before reading the other player's.
double rings() {
    return OnlineGameApplication::account->credit;
}

/// The tile of the step that runs, or has just ended, lies on top.
const StepIcon& currentTile(const TestGame& game) {
    return *game.find<StepIcon>();
}

// Brings the total to milliseconds, the unit of tile.time: a totalTime of 6000 stands for 60000
// ms.
double limitOf(const StepIcon& tile) {
    return tile.totalTime * 10;
}

/// Solves the running step after a second, and gives the score that it should earn.
int solveForScore(TestGame& game, const Board& board, Milliseconds began, double bonus = 0) {
    game.wait(1s);
    solve(game, board);
    const StepIcon& tile = currentTile(game);
    // The tile's clock may differ from the test's by 150 ms. The score below is therefore worked
    // out from the tile's own time, which lets callers compare it exactly.
    EXPECT_NEAR(tile.time, static_cast<double>((runTime() - began).count()), 150);
    // With a total flow of 5 and a quarter of the limit used, this is 200 * 5 * (2 - 0.25) = 1750,
    // and a bonus of 0.5 makes it 2250. The cast drops any fraction.
    return static_cast<int>(200 * board.totalFlow() * (2 - tile.time / limitOf(tile) + bonus));
}

void expectMessage(TestGame& game, const std::string& message, int score, int total) {
    game.wait(1300ms);
    EXPECT_THAT(game.texts(), IsSupersetOf({message, "+ " + formatNumber(score), formatNumber(total)}));
}

/// Each row's two outcomes, the own one first.
std::vector<std::pair<std::string, std::string>> outcomes(const TestGame& game) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : game.findAll<ResultIcon>()) {
        const auto texts = game.findAll<TextField>([&](TextField& text) { return row->contains(text); });
        // The outcomes are the third and fourth text fields inside the row, in the order in which
        // findAll gives them. With fewer fields, at() throws.
        rows.emplace_back(texts.at(2)->text(), texts.at(3)->text());
    }
    return rows;
}

void dismiss(TestGame& game, const std::string& message, const std::string& button = "OK") {
    require(game, game.waitUntil([&] { return game.shows(message); }), message);
    game.tap(button);
}

/// Two registered players with a device each, who take turns at running the game.
class OnlineJourneyMatch : public testing::Test {
protected:
    // An aggregate, so Player{{"marian"}} fills the Person base and leaves the folder to its
    // initializer, which gives each player separate storage.
    struct Player : Person {
        TempFolder folder{};
    };

    OnlineJourneyMatch() {
        // Adelle comes last, so hers is the game that runs when a test starts. openLobby depends
        // on this order.
        for (Player* player : {&grace, &adelle}) registerPlayer(launch(*player), *player);
    }

    /// Ends the run before.
    TestGame& launch(Player& player) {
        // emplace destroys the running game before it builds the next one. Boards, tiles and
        // scenes taken from the former run must not be used afterwards.
        return mGame.emplace(GameOptions{.dataFolder = player.folder.path(), .server = server.url()});
    }

    /// The same for a registered player, up to the hub.
    TestGame& switchTo(Player& player) {
        reachHub(launch(player));
        return *mGame;
    }

    /// Adelle's game, in the lobby against Grace.
    TestGame& openLobby() {
        challenge(*mGame, grace.name);
        return *mGame;
    }

    /// Adelle challenges Grace and plays her half.
    void playFirstHalf(Milliseconds thinking = 0ms) {
        pickPackage(openLobby());
        playRound(*mGame, thinking);
    }

    /// Writes what a hostile client might have had stored.
    void tamper(const char* statement, const std::string& text) {
        // The text is bound, not spliced into the statement, so broken JSON reaches the column
        // unchanged and ?1 can fill two columns at once. The callers' updates have no WHERE and
        // change every row.
        server::Database(server.databasePath()).run(statement, {text});
    }

    /// Long enough for the reachability monitor to notice.
    void stayAwayAndReturn() {
        // Callers stop the server first. This wait lets the game notice the loss, and the one
        // after the restart lets it notice the return.
        mGame->wait(5s);
        server.restart();
        mGame->wait(5s);
    }

    // Members are destroyed in reverse order, so the game declared last ends before the players'
    // folders and the server go. Keep mGame at the end.
    TestServer server{readPackageList(readFile(buildPath("assets/packs/packages.data")))};
    Player adelle{{"adelle"}};
    Player grace{{"gracie"}};

private:
    std::optional<TestGame> mGame;
};

TEST_F(OnlineJourneyMatch, ARoundIsScoredStepByStepWithATimeOutAndBothPowerUps) {
    TestGame& game = openLobby();
    const PackagePtr pack = pickPackage(game);
    reach(game, SceneName::GAME_MULTI);
    for (const char* digit : {"3", "2", "1"}) {
        game.wait(550ms);
        EXPECT_TRUE(game.shows(digit));
        // A tap during the countdown must cost nothing. The counts checked further down would show
        // it if it did.
        game.tap(booster(game, DOUBLE_SCORE));
        game.wait(550ms);
    }
    EXPECT_THAT(scores(game), ElementsAre("0", "Wait"));

    // A hint draws one flow, and then the time runs out while the device sleeps.
    Board& board = awaitStep(game);
    game.tap(booster(game, HINTS));
    game.wait(1s);
    // The second tap in the same step must neither draw another flow nor use up another hint.
    game.tap(booster(game, HINTS));
    game.wait(1s);
    EXPECT_EQ(board.flowCount(), 1);
    // A step that times out still earns 100 plus a share for the filled cells: with a flow of 5
    // and 5 of 25 filled, 100 + 5 * 100 * 5 / 25 = 200.
    int total = 100 + board.totalFlow() * 100 * board.fillCount() / board.totalFill();
    game.skip(1h);
    expectMessage(game, "TIME'S UP!", total, total);
    // The step is over, so this tap must not spend the power-up either.
    game.tap(booster(game, DOUBLE_SCORE));
    EXPECT_EQ(Config::ownedCount(PowerUp::DOUBLE_SCORE), FIRST_POWER_UPS);

    for (int step = 2; step <= pack->count; ++step) {
        // The returned board is ignored because the reference from the first step is used
        // throughout. The test relies on one Board serving the whole round.
        awaitStep(game);
        const Milliseconds began = runTime();
        game.tap(booster(game, DOUBLE_SCORE));
        // The booster is tapped in every step from the second on, but it counts only once in a
        // round, so only step 2 expects the extra 0.5.
        const int score = solveForScore(game, board, began, step == 2 ? 0.5 : 0);
        EXPECT_EQ(booster(game, DOUBLE_SCORE)->alpha, 0);
        EXPECT_EQ(booster(game, HINTS)->alpha, 1);
        // The last argument adds the score first, so the total passed on already includes this
        // step.
        expectMessage(game, step == pack->count ? "FINISH!" : "GREAT!", score, total += score);
    }

    reach(game, SceneName::GAMEOVER_MULTI);
    EXPECT_THAT(scores(game), ElementsAre(formatNumber(total), "Wait"));
    EXPECT_THAT(outcomes(game), AllOf(SizeIs(pack->count), Each(Pair(_, "Wait"))));
    EXPECT_EQ(outcomes(game).front().first, "Not Completed");
    game.tap("Create New Game");
    reach(game, SceneName::PLAYER_SEARCH_MAIN);

    switchTo(adelle);
    // After a relaunch exactly one of each is gone, however often the boosters were tapped.
    EXPECT_EQ(Config::ownedCount(PowerUp::DOUBLE_SCORE), FIRST_POWER_UPS - 1);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), FIRST_POWER_UPS - 1);

    TestGame& guest = switchTo(grace);
    guest.tap(matchButton(guest, adelle.name));
    reach(guest, SceneName::GAME_MULTI);
    EXPECT_THAT(scores(guest), ElementsAre("0", std::to_string(total)));
}

TEST_F(OnlineJourneyMatch, BothSeeTheSameResultArePaidOnceAndPlayTheRematch) {
    TestGame* game = &openLobby();
    const PackagePtr pack = pickPackage(*game);
    // Adelle thinks for three seconds and Grace does not, which makes Grace the winner of this
    // round.
    const std::vector<Value> puzzles = playRound(*game, 3s);
    // Nothing is paid while the other half is still open.
    EXPECT_EQ(rings(), FIRST_RINGS);

    game = &switchTo(grace);
    game->tap(matchButton(*game, adelle.name));
    EXPECT_EQ(playRound(*game), puzzles);
    const std::vector<std::string> totals = scores(*game);
    // One ring for each full thousand: "12,345" loses its comma and gives 12. The comma has to go,
    // as stoi would stop there and read 12 as the whole score.
    const auto ringsFor = [](std::string score) {
        std::erase(score, ',');
        return std::stoi(score) / 1000;
    };
    // Only the winner gets the extra for the level: with level 1 and a score of 12,345, 12 + (1 +
    // 1) * 5 = 22.
    const double prize = ringsFor(totals[0]) + (pack->level.value() + 1) * 5;
    EXPECT_THAT(game->texts(), IsSupersetOf({std::string("You Won"), numberToText(prize)}));
    EXPECT_EQ(rings(), FIRST_RINGS + prize);
    auto mirrored = outcomes(*game);
    // Adelle must later see these same rows from her side, so own and other change places.
    for (auto& [own, other] : mirrored) std::swap(own, other);

    // The winner opens the rematch, without being shown the same results again.
    game->tap("Rematch");
    reach(*game, SceneName::MAIN_MULTI);
    EXPECT_FALSE(game->find<ResultsPanel>());
    pickPackage(*game, 1);
    const std::vector<Value> rematch = playRound(*game, 3s);
    EXPECT_THAT(scores(*game), ElementsAre(_, "Wait"));
    EXPECT_EQ(rings(), FIRST_RINGS + prize);

    game = &switchTo(adelle);
    game->tap(matchButton(*game, grace.name));
    game->wait(3100ms);
    EXPECT_THAT(scores(*game), ElementsAre(totals[1], totals[0]));
    EXPECT_EQ(outcomes(*game), mirrored);
    EXPECT_TRUE(game->shows("You Lost"));
    passResults(*game);
    EXPECT_EQ(solveSteps(*game), rematch);
    // Read before the rematch's results are reached, so it holds only the loser's share of the
    // first round, without the level's extra.
    EXPECT_EQ(rings(), FIRST_RINGS + ringsFor(totals[1]));
    reach(*game, SceneName::GAMEOVER_MULTI);
    game->wait(500ms);
    EXPECT_TRUE(game->shows("You Won"));

    const double paid = rings();
    // Relaunching must not pay again. Grace has not yet opened the rematch's results, so her
    // balance still stands at the first prize.
    switchTo(adelle);
    EXPECT_EQ(rings(), paid);
    switchTo(grace);
    EXPECT_EQ(rings(), FIRST_RINGS + prize);
}

TEST_F(OnlineJourneyMatch, TheLobbyShowsUnseenResultsUntilTheyAreCollected) {
    playFirstHalf();
    TestGame* game = &switchTo(grace);
    game->tap(matchButton(*game, adelle.name));
    playRound(*game, 3s);

    game = &switchTo(adelle);
    const auto visitLobby = [&] {
        game->wait(4s);
        game->tap(matchButton(*game, grace.name));
        reach(*game, SceneName::MAIN_MULTI);
    };
    const auto goBack = [&] {
        game->wait(4s);
        game->pressKey(Key::Back);
        reachHub(*game);
    };
    visitLobby();
    // While results are waiting, the lobby offers no package, and going back without passing them
    // pays nothing. The next visit must show them again.
    EXPECT_THAT(offeredPackages(*game), IsEmpty());
    goBack();
    EXPECT_EQ(rings(), FIRST_RINGS);

    visitLobby();
    passResults(*game);
    goBack();
    const double paid = rings();
    EXPECT_GT(paid, FIRST_RINGS);

    visitLobby();
    EXPECT_FALSE(game->find<ResultsPanel>());
    switchTo(adelle);
    EXPECT_EQ(rings(), paid);
}

TEST_F(OnlineJourneyMatch, TheLobbyOffersWhatBothCanPlayHoweverLittleThatIs) {
    const std::vector<PackagePtr>& packages = Config::PUZZLE_PACKAGES;
    for (const PackagePtr& pack : packages) pack->lock = true;
    // The list is const but the packages it points to are not, so the game sees these changes. Of
    // the three unlocked ones, the second is for the iPad and must drop out, which leaves the
    // first and the third.
    packages[0]->lock = packages[1]->lock = packages[2]->lock = false;
    packages[1]->ipad = true;

    TestGame& game = openLobby();
    game.wait(100ms);
    EXPECT_THAT(offeredPackages(game), UnorderedElementsAre(packages[0], packages[2]));

    // Both offered packages get an unknown puzzle, so whichever one is picked, the round cannot
    // start and the notice must appear.
    packages[0]->contents[0].id = packages[2]->contents[0].id = "missing";
    pickPackage(game);
    dismiss(game, "Notice");
    game.tap(Language::MULTI_MAIN_GET_MORE);
    EXPECT_TRUE(game.waitForOverlay(SceneName::STORE));
}

TEST_F(OnlineJourneyMatch, NextLeadsToARoundThatIsOpenAndItsPuzzlesHold) {
    TestGame* game = &openLobby();
    pickPackage(*game);
    const std::vector<Value> puzzles = playRound(*game);

    // A local is enough here: switchTo(grace) ends the only game that uses this folder, long
    // before the folder is removed.
    Player third{{"marian"}};
    registerPlayer(launch(third), third);
    game = &switchTo(grace);
    challenge(*game, third.name);
    pickPackage(*game);
    solveSteps(*game);

    // The button is pressed while it is still on its way.
    ASSERT_TRUE(game->waitUntil([&] { return game->shows("Next"); }));
    game->wait(400ms);
    ASSERT_FALSE(game->scene()->ready);
    game->tap("Next");
    reach(*game, SceneName::MAIN_MULTI);

    // Adelle's half has already fixed this round's puzzles, so the pick made here must not replace
    // them.
    pickPackage(*game, 2);
    reach(*game, SceneName::GAME_MULTI);
    EXPECT_TRUE(game->shows(adelle.name));
    EXPECT_EQ(playRound(*game), puzzles);
    EXPECT_THAT(game->texts(), IsSupersetOf({adelle.name, std::string("Rematch")}));
}

TEST_F(OnlineJourneyMatch, LeavingARoundSendsNothingAndItCanBeResumed) {
    TestGame& game = openLobby();
    pickPackage(game);
    const Value puzzle = awaitStep(game).table()->getRawData();

    // The first pass leaves while a step is running, the second while the message after a solved
    // step is up.
    for (const bool duringMessage : {false, true}) {
        if (duringMessage) solve(game, awaitStep(game));
        game.pressKey(Key::Back);
        reachHub(game);
        game.skip(10min);
        game.wait(5s);
        // Nothing left over from the abandoned round, such as a timer that has come due, may pull
        // the player out of the hub.
        EXPECT_EQ(game.sceneName(), SceneName::MAIN);
        game.tap(Language::RESUME);
        // Resuming starts the round over: the first puzzle comes back even after it was solved.
        EXPECT_EQ(awaitStep(game).table()->getRawData(), puzzle);
    }
}

TEST_F(OnlineJourneyMatch, HostilePuzzlesAreRefusedInTheHubAndInTheLobby) {
    TestGame* game = &openLobby();
    pickPackage(*game);
    awaitStep(*game);

    for (const char* gameData :
         {"{", R"({"id":"../../etc","index":[0],"pindex":[0]})",
          R"({"id":"classic","index":[99],"pindex":[0]})", R"({"id":"classic","index":[0],"pindex":[-1]})"}) {
        SCOPED_TRACE(gameData);
        tamper("UPDATE matches SET game_data = ?", gameData);
        game = &switchTo(adelle);
        game->tap(Language::RESUME);
        dismiss(*game, Language::ALERT_PLEASE_UPGRADE, Language::CONTINUE);

        // The hub has just refused this match, so the test enters the lobby directly with the
        // row's data.
        game->gotoScene(SceneName::MAIN_MULTI, lobbyData(matchRow(*game, grace.name)->data()));
        // The second attempt shows that a refusal leaves the lobby usable.
        for (int attempt = 0; attempt < 2; ++attempt) {
            pickPackage(*game);
            dismiss(*game, "Notice");
        }
    }
}

TEST_F(OnlineJourneyMatch, HostileResultsStillLeadToAPlayableRound) {
    playFirstHalf();
    // Readable JSON with absurd values and 3 + 3000 times. Only five rows may come of it, and the
    // score must not be taken over.
    std::string endless = R"({"score":1e300,"credits":-5,"powerupsIndex":[[]],"timeArray":[1e300,-1,"x")";
    for (int game = 0; game < 3000; ++game) endless += ",1";
    endless += "]}";

    for (const auto& [results, rows] : {std::pair<std::string, int>("{", 0), {"[[[]]]", 0}, {endless, 5}}) {
        tamper("UPDATE sides SET results = ?1, last_results = ?1", results);
        TestGame& game = switchTo(grace);
        game.tap(matchButton(game, adelle.name));
        game.wait(3100ms);
        EXPECT_THAT(outcomes(game), SizeIs(rows));
        passResults(game);
        awaitStep(game);
        // Results that cannot be read count as not played yet, hence "Wait". The readable but
        // absurd ones count as played, with a score of 0.
        EXPECT_THAT(scores(game), ElementsAre("0", rows == 0 ? "Wait" : "0"));
    }
}

TEST_F(OnlineJourneyMatch, TheServerGoesAwayAtEachStepOfTheFirstHalf) {
    TestGame& game = openLobby();
    server.stop();
    pickPackage(game);
    dismiss(game, "Notice");
    stayAwayAndReturn();
    pickPackage(game);

    // The round itself needs no server, and its results wait on the device until the server is back.
    awaitStep(game);
    server.stop();
    game.tap(booster(game, DOUBLE_SCORE));
    solveSteps(game);
    reach(game, SceneName::GAMEOVER_MULTI);
    EXPECT_FALSE(game.shows(Language::ALERT_CONNECTION_ERROR));
    stayAwayAndReturn();
    game.tap(Language::MULTI_RESULT_MAINMENU_BUTTON);
    reachHub(game);
    // "Wait" means that it is Grace's turn, so the results kept on the device did reach the
    // server.
    EXPECT_EQ(matchButton(game, grace.name)->text(), "Wait");
}

TEST_F(OnlineJourneyMatch, TheServerGoesAwayAtEachStepOfTheSecondHalfAndNoRingIsLost) {
    playFirstHalf();
    TestGame* game = &switchTo(grace);
    server.stop();
    game->tap(matchButton(*game, adelle.name));
    dismiss(*game, Language::ALERT_CONNECTION_ERROR);
    stayAwayAndReturn();
    game->tap(matchButton(*game, adelle.name));
    playRound(*game, 3s);

    game = &switchTo(adelle);
    game->tap(matchButton(*game, grace.name));
    game->wait(3100ms);
    const auto band = game->find<ResultMessage>();
    // The prize is read off the band now, because passing the results closes it.
    const auto prize = game->find<TextField>([&](TextField& text) { return band->contains(text); })->text();
    server.stop();
    passResults(*game);
    stayAwayAndReturn();
    EXPECT_EQ(rings(), FIRST_RINGS);

    pickPackage(*game);
    playRound(*game);
    // The prize that could not be booked while the server was away arrives with the next round,
    // and only once.
    EXPECT_EQ(rings(), FIRST_RINGS + std::stoi(prize));
}

}  // namespace
}  // namespace test
