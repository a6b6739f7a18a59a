/*
 * Walks the game through its screens as several players who share one server, and calls the
 * visitor at each stop. Every visit builds a new `TestGame`, and what a player has done survives
 * in the server's database and in the folder of that player's device. The parts of `run` therefore
 * depend on their order: later ones use the accounts, the challenge and the match that earlier
 * ones left behind.
 */
#include "tests/support/tour/tour.h"

#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "platform/runtime/files.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/game/match_steps.h"
#include "tests/support/game/online_steps.h"
#include "tests/support/runtime/project_folders.h"

namespace test {
namespace {

/// The result views and the notices come in piece by piece.
constexpr Milliseconds ENTRANCE_TIME = 3500ms;
// With 37 levels finished, button 37 opens a puzzle, and button 38 brings up a message instead.
constexpr int LEVELS_FINISHED = 37;

/// Leaves the last flows for the reader to think about.
void drawMostFlows(TestGame& game, const Board& board) {
    for (const Flow* flow : board.table()->flows()) {
        // The count is read anew for each flow, as drawing raises it. On a board of 9 flows the
        // drawing stops at 7. Blockers are no flows to draw.
        if (!flow->isBlocker && board.flowCount() < board.totalFlow() - 2) drawFlow(game, board, *flow);
    }
}

/// Opens the first level of a later page, where the boards are larger.
void openLaterLevel(TestGame& game, const std::string& package, int page) {
    // Finishes all pages before the wanted one: for page 3 that is three pages' worth of puzzles,
    // and the loop below then swipes three times.
    finishLevels(package, page * PUZZLES_PER_CONTENT);
    game.gotoScene(SceneName::MAIN_SINGLE_ONLY);
    game.wait(100ms);
    openPackage(game, package);
    for (int turn = 0; turn < page; ++turn) {
        game.swipe({280, 250}, {40, 250});
        game.wait(1s);
    }
    openLevel(game, 0);
}

}  // namespace

Tour::Tour(TourSettings settings)
    : mSettings(std::move(settings)),
      mServer(readPackageList(readFile(buildPath("assets/") + std::string(PACKAGE_LIST_URL)))) {}

// The account made in `visitAccountForms` is there to be searched for in `challengeAFriend`, whose
// challenge is accepted in `answerTheChallenge`. `returnNextWeek` goes back to the challenger's
// device.
void Tour::run() {
    visitArcade();
    visitAccountForms();
    challengeAFriend();
    answerTheChallenge();
    returnNextWeek();
}

void Tour::visitArcade() {
    TestGame game(deviceOf("Robin"));
    stopAt(game, "login");
    game.pressKey(Key::Back);
    stopAt(game, "exit");
    // The first Back asked whether to leave. This one closes the question, so that the arcade can
    // be entered.
    game.pressKey(Key::Back);

    enterArcade(game);
    stopAt(game, "packages");
    visitOverlays(game);
    visitPuzzles(game);
}

void Tour::visitOverlays(TestGame& game) {
    game.tap(Language::STORE_TITLE);
    stopAt(game, "store-rings");
    game.tap(Language::STORE_BUTTON_PACKAGE);
    stopAt(game, "store-packages");
    // Each overlay is closed before the next title is tapped, since that title is on the screen
    // beneath.
    game.pressKey(Key::Back);

    game.tap(Language::SETTING_TITLE);
    stopAt(game, "settings");
    game.tap(Language::SETTING_BUTTON_LANGUAGE);
    stopAt(game, "languages");
    game.pressKey(Key::Back);

    game.tap(Language::TUTORIAL_TITLE);
    stopAt(game, "tutorial");
    game.pressKey(Key::Back);
}

void Tour::visitPuzzles(TestGame& game) {
    finishLevels("classic", LEVELS_FINISHED);
    openPackage(game, "classic");
    stopAt(game, "levels");
    game.tap(levelButton(game, LEVELS_FINISHED + 1));
    stopAt(game, "message");
    game.tap("OK");

    game.tap(levelButton(game, LEVELS_FINISHED));
    // Much shorter than the usual wait, to catch the loading view before the puzzle takes its
    // place.
    stopAt(game, "loading", 450ms);
    reach(game, SceneName::GAME_SINGLE);
    solvePuzzle(game);
    stopAt(game, "completed");

    for (const auto& [package, name] :
         {std::pair{"medley", "puzzle-square"}, {"hex_mix", "puzzle-hexagon"}}) {
        openLaterLevel(game, package, 3);
        drawMostFlows(game, boardOf(game));
        stopAt(game, name);
    }
}

void Tour::visitAccountForms() {
    const Person marina{"Marina", "marina@example.org"};
    {
        TestGame game(deviceOf(marina.name));
        enterAddress(game, marina.email, SceneName::LOGIN_CREATE_USERNAME);
        fillInputs(game, {marina.name, marina.password, marina.password});
        stopAt(game, "new-account");
        game.tap(Language::CONTINUE);
        reachHub(game);
        stopAt(game, "hub-empty");
    }
    TestGame game(deviceOf("Visitor"));
    openEmailScene(game);
    game.type(marina.email);
    stopAt(game, "email");
    game.tap(Language::CONTINUE);
    reach(game, SceneName::LOGIN_CREATE_PASSWORD);
    game.type(marina.password);
    stopAt(game, "password");
}

void Tour::challengeAFriend() {
    // Each friend logs in once, so that the server knows them when the friends are listed. Their
    // games end with each turn of the loop.
    for (const char* name : {"Noor", "Felix", "Anika"}) {
        TestGame game(deviceOf(name));
        logInWithFacebook(game);
    }
    TestGame game(deviceOf("Robin"));
    logInWithFacebook(game);
    openOpponentMenu(game);
    stopAt(game, "opponents");
    game.tap(Language::PLAYER_SEARCH_USERNAME_TITLE);
    reach(game, SceneName::PLAYER_SEARCH);
    game.type("marina");
    stopAt(game, "search");
    game.pressKey(Key::Back);
    reach(game, SceneName::PLAYER_SEARCH_MAIN);
    game.tap(Language::PLAYER_SEARCH_FACEBOOK_TITLE);
    stopAt(game, "friends");

    game.tap(Language::CHALLENGE);  // The last friend of the list: Noor.
    reach(game, SceneName::MAIN_MULTI);
    stopAt(game, "lobby");
    pickPackage(game);
    playRound(game, 11s);
    stopAt(game, "round-played", ENTRANCE_TIME);
}

void Tour::answerTheChallenge() {
    TestGame game(deviceOf("Noor"));
    reachHub(game);
    stopAt(game, "hub");
    game.tap(Language::ACCEPT);

    // The first board is solved by hand and not with `playRound`, so that the tour can stop at the
    // message that comes before the next board.
    const Board& first = awaitStep(game);
    game.wait(8s);
    solve(game, first);
    stopAt(game, "match-message", 1300ms);
    // The flows left out keep this board unsolved, so the match is still going on when the tour
    // stops twelve seconds later.
    drawMostFlows(game, awaitStep(game));
    stopAt(game, "match", 12s);
    playRound(game, 6s);
    stopAt(game, "round-decided", ENTRANCE_TIME);
}

void Tour::returnNextWeek() {
    // Moves only the server's clock, from one Monday noon to the next, so a new day and a new week
    // have begun when the game starts.
    mServer.advance(std::chrono::days(7));
    TestGame game(deviceOf("Robin"));
    require(game, game.waitForOverlay(SceneName::DAILY_BONUS), "the daily bonus");
    stopAt(game, "daily-bonus", ENTRANCE_TIME);
    game.tap(Language::CONTINUE);
    stopAt(game, "tournament", ENTRANCE_TIME);
    game.tap(Language::CONTINUE);

    reachHub(game);
    stopAt(game, "hub-rematch");
    game.tap(Language::REMATCH);
    stopAt(game, "results", ENTRANCE_TIME);
}

// A folder for each person, so a second game under the same name finds what the first one saved.
// The meeting folder is the same for all, which lets the players find each other.
GameOptions Tour::deviceOf(const std::string& person) const {
    return {.device = mSettings.device,
            .dataFolder = mHomes / person,
            .language = mSettings.language,
            .server = mServer.url(),
            .meetingFolder = mHomes / "people"};
}

void Tour::stopAt(TestGame& game, const std::string& screen, Milliseconds after) const {
    game.wait(after);
    mSettings.visit(game, screen);
}

}  // namespace test
