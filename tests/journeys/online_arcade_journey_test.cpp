/*
 * Follows a logged-in player who buys a puzzle package in the arcade and plays it, with a test
 * server keeping the account. One test carries the purchase and the progress over to a second
 * device. The other buys while the server is down and looks into the database once it is back.
 */
#include <gmock/gmock.h>

#include "framework/gpu/ui/animated_text_field.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/activity_indicator.h"
#include "platform/controls/list_base.h"
#include "platform/runtime/files.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/game/online_steps.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/server/test_server.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

/// The arcade of a player who has logged in to the real server.
class ArcadeJourneyOnline : public testing::Test {
protected:
    static void openPackageList(TestGame& game) {
        game.tap(Language::MAIN_BUTTON_ARCADE);
        reach(game, SceneName::MAIN_SINGLE);
        game.wait(1s);
    }

    static std::string shownBalance(TestGame& game) {
        // Gives the label time to reach its new value after a purchase.
        game.wait(1s);
        return game.find<AnimatedTextField>()->text();
    }

    // GoogleTest builds a new fixture for each test, so each starts with its own server and an
    // account that has yet to be registered.
    TestServer server{readPackageList(readFile(buildPath("assets/packs/packages.data")))};
    const Person robin{"robin_a"};
};

TEST_F(ArcadeJourneyOnline, APackageIsBoughtAndPlayedAndFoundOnAnotherDevice) {
    {
        // The inner scope ends this game before the second device starts, so the two never run
        // together.
        TestGame game({.server = server.url()});
        registerPlayer(game, robin);
        openPackageList(game);
        EXPECT_THAT(game.texts(), AllOf(Contains("Arcade Mode"), Not(Contains("Play Online")),
                                        Not(Contains("Help")), Contains("110")));

        game.tap(findPackageButton(game, "pocket"));
        // The first tap buys the package for 50 of the 110 rings. Opening it is a separate step.
        EXPECT_EQ(shownBalance(game), "60");
        // Noted before leaving the list, which must come back at exactly this position.
        const double position = game.find<ListBase>()->scrollPosition();
        openPackage(game, "pocket");
        EXPECT_EQ(game.sceneName(), SceneName::LEVELSELECT_SINGLE);

        openLevel(game, 3);
        solvePuzzle(game);
        EXPECT_THAT(game.texts(), AllOf(Contains("More"), Not(Contains(Language::LOGIN_FACEBOOK_BUTTON))));
        tapButton(game, "close");
        reach(game, SceneName::LEVELSELECT_SINGLE);
        tapButton(game, "back");
        reach(game, SceneName::MAIN_SINGLE);
        game.wait(100ms);
        EXPECT_EQ(game.find<ListBase>()->scrollPosition(), position);
        tapButton(game, "back");
        reach(game, SceneName::MAIN);
    }
    // This device starts without the first one's data, so the balance, the package and the opened
    // level can only come from the server.
    TestGame game({.device = "ipad", .server = server.url()});
    logIn(game, robin);
    openPackageList(game);
    EXPECT_EQ(shownBalance(game), "60");
    openPackage(game, "pocket");
    // Level 4 is open because level 3 was solved on the other device.
    EXPECT_FALSE(levelButton(game, 4)->lock());

    openLevel(game, 4);
    // Each press of Back goes up one scene only, from the level to the hub.
    for (const char* scene : {SceneName::LEVELSELECT_SINGLE, SceneName::MAIN_SINGLE, SceneName::MAIN}) {
        game.pressKey(Key::Back);
        reach(game, scene);
    }
}

TEST_F(ArcadeJourneyOnline, APurchaseThatGetsNoAnswerShowsAsMadeAndIsBookedOnceTheServerIsBack) {
    TestGame game({.server = server.url()});
    registerPlayer(game, robin);
    openPackageList(game);
    // The same button is kept through the outage and the return, to see its text change to "Play"
    // and stay so.
    const auto price = findPackageButton(game, "pocket");

    server.stop();
    game.tap(price);
    game.wait(1s);
    // The purchase shows at once, without an error or a spinner, although no server has confirmed
    // it.
    EXPECT_THAT(game.texts(),
                AllOf(Not(Contains(Language::ALERT_CONNECTION_ERROR)), Not(Contains("Not enough RINGS"))));
    EXPECT_FALSE(game.find<ActivityIndicator>());
    EXPECT_EQ(shownBalance(game), "60");
    EXPECT_EQ(price->text(), "Play");

    server.restart();
    ASSERT_TRUE(game.waitUntil(OnlineGameApplication::isOnline));
    game.wait(1s);
    EXPECT_EQ(shownBalance(game), "60");
    EXPECT_EQ(price->text(), "Play");
    // The screen showed 60 even while the server was down, so only the database can prove the
    // booking. A purchase booked twice would leave 10 rings.
    server::Database db(server.databasePath());
    EXPECT_EQ(db.scalar("SELECT credit FROM accounts", {}).toNumber(), 60);
    EXPECT_EQ(db.scalar("SELECT count FROM items WHERE item = 'pocket'", {}).toNumber(), 1);
}

}  // namespace
}  // namespace test
