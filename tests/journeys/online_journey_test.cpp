/*
 * Plays whole journeys of registered players against a running test server: accounts, opponents,
 * nudges, weekly news and the return from an outage. A test starts a TestGame on a named data
 * folder, drives it by taps and typed text, and judges it by the scene, the texts on show and the
 * static state in Vantrel. Because that state is static, one game is ended before another starts,
 * by a block or by enrol. What has to pass from one run to the next goes through the data folder
 * or the server, whose clock the tests move by hand.
 */
#include <gmock/gmock.h>

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/config/single_results.h"
#include "game/ui/activity_indicator.h"
#include "game/ui/alert.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/game/match_steps.h"
#include "tests/support/game/online_steps.h"
#include "tests/support/server/test_server.h"

namespace test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Registering turns this name into the user name alice_ames, which the tests check and search by.
// ALICE.password is read below though not given here, so it comes from Person.
const Person ALICE{"Alice Ames", "alice@example.org"};
const Person ROBERT{"robert"};
const std::string FIRST_PACKAGE = "first_steps";
constexpr auto DAY = 24h;

class OnlineJourney : public testing::Test {
protected:
    /// A device is a data folder, named after its user on the social network.
    GameOptions on(const std::string& device, const std::string& profile = "android-phone") const {
        // The folder decides which device this is, the profile what kind it is: on("phone") twice
        // is one phone started twice, while a name not used before in the test begins with nothing
        // stored. The meeting folder is the same for all devices of a test.
        return {.device = profile,
                .dataFolder = mHome / device,
                .server = server.url(),
                .meetingFolder = mHome / "people"};
    }

    // The game ends with this call, but the folder named after the person keeps the login. A later
    // on(person.name) therefore starts logged in, whereas on("phone") or on("tablet") is a device
    // that does not know the player.
    void enrol(const Person& person) const {
        TestGame game(on(person.name));
        registerPlayer(game, person);
    }

    /// Presses `label` with the server gone, and reads the message that follows. The server then returns.
    void failWith(TestGame& game, const std::string& label, const std::string& message) {
        // The server has to go before the tap, so that the request finds nobody, and stays away
        // until the message is dismissed. The caller gets it back running and can repeat the same
        // step at once.
        server.stop();
        game.tap(label);
        dismiss(game, message);
        EXPECT_FALSE(game.find<ActivityIndicator>());
        server.restart();
    }

    // A failed ASSERT leaves this function alone and not its caller, so failWith still restarts
    // the server after it. The tap goes to the first button that find gives, which has to be the
    // alert's.
    static void dismiss(TestGame& game, const std::string& message) {
        ASSERT_TRUE(game.waitUntil([&] { return game.find<Alert>() != nullptr; })) << message;
        EXPECT_THAT(game.texts(), Contains(message));
        game.tap(game.find<Button>());
    }

    static void expectLobbyAgainst(TestGame& game, const std::string& opponent) {
        ASSERT_TRUE(game.waitForScene(SceneName::MAIN_MULTI));
        EXPECT_THAT(game.texts(), Contains(opponent));
    }

    static void backToHub(TestGame& game) {
        game.pressKey(Key::Back);
        reachHub(game);
    }

    /// From the lobby into the round, which leaves the server a match.
    static void beginRound(TestGame& game) {
        pickPackage(game);
        awaitStep(game);
    }

    // A running game keeps the url it was given at launch, so the tests count on stop and restart
    // keeping the url as well as the accounts and matches.
    TestServer server;

private:
    TempFolder mHome;
};

TEST_F(OnlineJourney, ARegisteredPlayerStaysLoggedInAndCanLogInElsewhere) {
    // Kept outside the blocks, as the number has to outlast the game that first received it.
    double idx = 0;
    {
        TestGame game(on("phone"));
        registerPlayer(game, ALICE);
        idx = Vantrel::player->idx;
        EXPECT_EQ(Vantrel::player->username, "alice_ames");
        EXPECT_EQ(Vantrel::player->name, ALICE.name);
        EXPECT_THAT(game.texts(), Contains(Language::MAIN_BUTTON_CREATE_TITLE));
    }
    {
        TestGame game(on("phone"));
        reachHub(game);
        EXPECT_EQ(Vantrel::player->idx, idx);
    }
    TestGame game(on("tablet", "android-tablet"));
    logIn(game, ALICE);
    EXPECT_EQ(Vantrel::player->idx, idx);
    EXPECT_EQ(Vantrel::account->credit, 110);
}

TEST_F(OnlineJourney, AWrongPasswordIsRefusedAndTheRightOneCanBeTypedAtOnce) {
    enrol(ALICE);
    TestGame game(on("tablet"));
    enterAddress(game, ALICE.email, SceneName::LOGIN_CREATE_PASSWORD);
    game.type("not her password");
    game.tap(Language::LOGIN_LOGIN_BUTTON);
    dismiss(game, Language::ALERT_PASSWORD_ERROR);
    EXPECT_FALSE(Vantrel::player);
    // After the refusal the button is disabled until something is typed again. The next password
    // is typed without choosing a field, so the focus must still be in the password input.
    EXPECT_FALSE(game.findButton(Language::LOGIN_LOGIN_BUTTON)->enabled);

    game.type(ALICE.password);
    game.tap(Language::LOGIN_LOGIN_BUTTON);
    reachHub(game);
}

TEST_F(OnlineJourney, ATakenUserNameCanBeChangedWithoutTypingThePasswordsAgain) {
    enrol(ROBERT);
    TestGame game(on("phone"));
    enterAddress(game, "other@example.org", SceneName::LOGIN_CREATE_USERNAME);
    // The capital letter is on purpose: "Robert" clashes with the enrolled "robert", so user names
    // are compared without regard to case.
    fillInputs(game, {"Robert", "password", "password"});
    game.pressKey(Key::Enter);
    dismiss(game, Language::ALERT_USER_EXIST);

    // One letter is enough because the form keeps its contents and its focus: "Robert" becomes
    // "Roberto", which is stored as "roberto". The two passwords are sent again as they were.
    game.type("o");
    game.tap(Language::CONTINUE);
    reachHub(game);
    EXPECT_EQ(Vantrel::player->username, "roberto");
}

TEST_F(OnlineJourney, AnOpponentIsFoundByNameByAddressAndAsTheBestMatch) {
    enrol(ROBERT);
    TestGame game(on("phone"));
    registerPlayer(game, ALICE);

    // Each of the three searches stops at the lobby and goes back before a round begins. That
    // leaves no match behind, so Robert can be found again; after beginRound he would be refused,
    // as the next test shows.
    challenge(game, ROBERT.name);
    expectLobbyAgainst(game, ROBERT.name);
    backToHub(game);

    openOpponentMenu(game);
    searchFor(game, Language::PLAYER_SEARCH_EMAIL_BUTTON, ROBERT.email);
    expectLobbyAgainst(game, ROBERT.name);
    backToHub(game);

    openOpponentMenu(game);
    game.tap(Language::PLAYER_SEARCH_BEST_BUTTON);
    expectLobbyAgainst(game, ROBERT.name);
}

TEST_F(OnlineJourney, ASearchRefusesStrangersOneselfAndAPresentOpponent) {
    enrol(ROBERT);
    TestGame game(on("phone"));
    registerPlayer(game, ALICE);
    challenge(game, ROBERT.name);
    beginRound(game);
    backToHub(game);

    // Robert is the only other player and already has a match with Alice, so no opponent is left
    // to offer.
    game.tap(Language::MAIN_BUTTON_CREATE);
    dismiss(game, Language::ALERT_PLAYER_NOT_FOUND);

    openOpponentMenu(game);
    searchFor(game, Language::PLAYER_SEARCH_USERNAME_BUTTON, "nobody");
    dismiss(game, Language::ALERT_PLAYER_NOT_FOUND);
    // Her own user name gets the same message as an unknown one. After each of these refusals the
    // search stays open, so the next name can be filled in directly.
    fillInputs(game, {"alice_ames"});
    game.pressKey(Key::Enter);
    dismiss(game, Language::ALERT_PLAYER_NOT_FOUND);
    fillInputs(game, {ROBERT.name});
    game.pressKey(Key::Enter);
    dismiss(game, Language::ALERT_PLAYER_ALREADY_MATCH);
    // Nothing is pressed to get here: once the message about the present match is dismissed, the
    // game leaves the search for the hub by itself.
    reachHub(game);
    EXPECT_EQ(matchButton(game, ROBERT.name)->text(), Language::RESUME);
}

TEST_F(OnlineJourney, AFriendIsChallengedNudgedAfterADayAndAccepts) {
    {
        // Bob has to have logged in once before Ann looks for friends to challenge. His game ends
        // with the block, and his folder keeps him logged in for the last part of the test.
        TestGame game(on("Bob"));
        logInWithFacebook(game);
    }
    {
        TestGame game(on("Ann"));
        logInWithFacebook(game);
        openOpponentMenu(game);
        game.tap(Language::PLAYER_SEARCH_FACEBOOK_TITLE);
        game.tap(Language::CHALLENGE);
        expectLobbyAgainst(game, "Bob");
        beginRound(game);
        playRound(game);
        backToHub(game);
        EXPECT_FALSE(matchButton(game, "Bob")->enabled);

        // Only the server's clock moves, so the hub offers the nudge no sooner than its list is
        // fetched again. The extra minute puts the match clearly past the full day.
        server.advance(DAY + 1min);
        tapButton(game, "refresh");
        reachHub(game);
        game.tap(Language::NUDGE);
        EXPECT_EQ(matchButton(game, "Bob")->text(), Language::WAIT);

        // The server's list says so too, once it has heard the nudge.
        tapButton(game, "refresh");
        reachHub(game);
        EXPECT_EQ(matchButton(game, "Bob")->text(), Language::WAIT);
    }
    TestGame game(on("Bob"));
    reachHub(game);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Ann vs " + Language::MY_NAME, Language::NEW_CHALLENGE}));
    game.tap(Language::ACCEPT);
    EXPECT_TRUE(game.waitForScene(SceneName::GAME_MULTI));
}

TEST_F(OnlineJourney, ANewWeekBringsTheDailyBonusAndThenTheTournamentOnce) {
    // Six days before enrolling and one after it make seven, so the next start falls into a new
    // week for an account that is a day old.
    server.advance(6 * DAY);
    enrol(ALICE);
    server.advance(DAY);

    TestGame game(on(ALICE.name));
    for (const char* news : {SceneName::DAILY_BONUS, SceneName::TOURNAMENT}) {
        ASSERT_TRUE(game.waitForOverlay(news));
        game.wait(6s);
        game.tap(Language::CONTINUE);
    }
    // Gives a third overlay time to appear, so that the empty name means that none follows.
    game.wait(1s);
    EXPECT_EQ(game.overlayName(), "");
    EXPECT_THAT(game.texts(), Contains("130"));
    // Just the beginning is compared, which leaves the last part of the countdown free to run on.
    EXPECT_THAT(game.texts(), Contains(testing::StartsWith("06 : 11 : 59 : ")));

    // A refresh asks the server again, and must neither show the news a second time nor pay for
    // it: the balance stays at 130.
    tapButton(game, "refresh");
    game.wait(1s);
    EXPECT_EQ(game.overlayName(), "");
    EXPECT_EQ(Vantrel::account->credit, 130);
}

TEST_F(OnlineJourney, ProgressMadeOfflineArrivesOnASecondDevice) {
    enrol(ALICE);
    int hints = 0;
    server.stop();
    {
        TestGame game(on(ALICE.name));
        EXPECT_THAT(game.texts(), Contains(Language::OFFLINE));
        game.tap(Language::MAIN_BUTTON_ARCADE);
        ASSERT_TRUE(game.waitForScene(SceneName::MAIN_SINGLE));
        openPackage(game, FIRST_PACKAGE);
        openLevel(game, 2);
        // Read before the hint is used, so that the second device can be held to exactly one less.
        hints = Config::ownedCount(PowerUp::HINTS);
        tapButton(game, "hints-single");
        game.wait(1s);
        solvePuzzle(game);

        server.restart();
        ASSERT_TRUE(game.waitUntil(Vantrel::isOnline));
        game.settle();
        EXPECT_EQ(game.sceneName(), SceneName::MAIN);
    }
    // A new folder knows nothing of the puzzle, so whatever it shows after the login has come from
    // the server.
    TestGame game(on("tablet", "ipad"));
    logIn(game, ALICE);
    EXPECT_TRUE(SingleResults(FIRST_PACKAGE).isFinished(0, 2));
    // The level before the solved one was skipped, and must not arrive as finished along with it.
    EXPECT_FALSE(SingleResults(FIRST_PACKAGE).isFinished(0, 1));
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), hints - 1);
}

TEST_F(OnlineJourney, EveryStepOfAnAccountCanBeRepeatedAfterTheServerWasAway) {
    {
        TestGame game(on("phone"));
        openEmailScene(game);
        game.type(ALICE.email);
        // The message depends on the step, not on the outage: without a server, the reset says
        // that the address is unknown, while Continue speaks of the connection.
        failWith(game, Language::LOGIN_RESET_BUTTON, Language::ALERT_EMAIL_NOT_FOUND);
        failWith(game, Language::CONTINUE, Language::ALERT_CONNECTION_ERROR);
        game.tap(Language::CONTINUE);
        ASSERT_TRUE(game.waitForScene(SceneName::LOGIN_CREATE_USERNAME));
        fillInputs(game, {ALICE.name, ALICE.password, ALICE.password});
        // Nobody has this name yet. The message for a taken name is also what the form shows when
        // the server cannot be reached, and the same inputs then register at the second tap.
        failWith(game, Language::CONTINUE, Language::ALERT_USER_EXIST);
        game.tap(Language::CONTINUE);
        reachHub(game);
    }
    TestGame game(on("tablet"));
    enterAddress(game, ALICE.email, SceneName::LOGIN_CREATE_PASSWORD);
    game.type(ALICE.password);
    failWith(game, Language::LOGIN_LOGIN_BUTTON, Language::ALERT_PASSWORD_ERROR);
    // The password has to be typed anew, since a failed login empties the field, whereas the
    // registration form above keeps its inputs.
    game.type(ALICE.password);
    game.pressKey(Key::Enter);
    reachHub(game);
}

TEST_F(OnlineJourney, EveryWayIntoAMatchCanBeRepeatedAfterTheServerWasAway) {
    enrol(ROBERT);
    TestGame game(on("phone"));
    registerPlayer(game, ALICE);
    openOpponentMenu(game);
    failWith(game, Language::PLAYER_SEARCH_BEST_BUTTON, Language::ALERT_PLAYER_NOT_FOUND);

    game.tap(Language::PLAYER_SEARCH_USERNAME_BUTTON);
    ASSERT_TRUE(game.waitForScene(SceneName::PLAYER_SEARCH));
    game.type(ROBERT.name);
    failWith(game, Language::PLAYER_SEARCH_CONTINUE_BUTTON, Language::ALERT_PLAYER_NOT_FOUND);
    // The name is still in the field after the failure, so a tap alone repeats the search.
    game.tap(Language::PLAYER_SEARCH_CONTINUE_BUTTON);
    expectLobbyAgainst(game, ROBERT.name);
    beginRound(game);
    backToHub(game);

    failWith(game, Language::MAIN_BUTTON_CREATE, Language::ALERT_PLAYER_NOT_FOUND);
    failWith(game, Language::RESUME, Language::ALERT_CONNECTION_ERROR);
    game.tap(Language::RESUME);
    EXPECT_TRUE(game.waitForScene(SceneName::GAME_MULTI));
}

TEST_F(OnlineJourney, AFriendCanBeChallengedAndNudgedAgainAfterTheServerWasAway) {
    {
        TestGame game(on("Bob"));
        logInWithFacebook(game);
    }
    TestGame game(on("Ann"));
    // The server may be stopped only after the game has seen the internet; the login is then tried
    // by a game that believes itself connected.
    ASSERT_TRUE(game.waitUntil(Vantrel::internetAvailable));
    failWith(game, Language::LOGIN_FACEBOOK_LOGIN_BUTTON, "Can't connect now. Try again later.");
    logInWithFacebook(game);
    openOpponentMenu(game);
    game.tap(Language::PLAYER_SEARCH_FACEBOOK_TITLE);
    game.tap(Language::CHALLENGE);
    expectLobbyAgainst(game, "Bob");
    failWith(game, Language::PLAY, Language::ALERT_CONNECTION_ERROR);
    beginRound(game);
    playRound(game);
    // The clock moves while Ann is still in the match, so the hub offers the nudge as soon as she
    // returns, without a refresh.
    server.advance(DAY + 1min);
    backToHub(game);

    // failWith does not fit here, as it would wait for an alert, and this step expects none. The
    // server returns only after the game has settled, so that the nudge is lost.
    server.stop();
    game.tap(Language::NUDGE);
    game.settle();
    server.restart();
    tapButton(game, "refresh");
    reachHub(game);
    // The refreshed list comes from a server that heard no nudge, so the button offers it again.
    EXPECT_EQ(matchButton(game, "Bob")->text(), Language::NUDGE);
}

TEST_F(OnlineJourney, TheHubComesBackOnlineByItselfWithTheBonusThatWasMissed) {
    TestGame game(on("phone"));
    registerPlayer(game, ALICE);

    // The refresh fails before the game has noticed that the server is gone, and so does the new login.
    server.stop();
    tapButton(game, "refresh");
    game.wait(10s);
    EXPECT_THAT(game.texts(), Contains(Language::OFFLINE));
    EXPECT_FALSE(game.find<ActivityIndicator>());

    // The week passes while the server is away. Nothing is tapped after the restart, so the
    // overlay proves that the game logged in again by itself.
    server.advance(7 * DAY);
    server.restart();
    ASSERT_TRUE(game.waitForOverlay(SceneName::DAILY_BONUS));

    // The server goes once more while the bonus is on show. The tournament must still follow, so
    // its news has to have come with the same login.
    server.stop();
    game.wait(10s);
    game.tap(Language::CONTINUE);
    ASSERT_TRUE(game.waitForOverlay(SceneName::TOURNAMENT));
    game.wait(6s);
    game.tap(Language::CONTINUE);
    EXPECT_THAT(game.texts(), Contains(Language::OFFLINE));

    server.restart();
    reachHub(game);
    // Ten more than the 110 that a new account holds in the first test.
    EXPECT_EQ(Vantrel::account->credit, 120);
    openOpponentMenu(game);
}

}  // namespace
}  // namespace test
