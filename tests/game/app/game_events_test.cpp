/*
 * Sends events to a complete game and checks which overlay, dialog, link or server call follows.
 * Each test builds its own `ShellGame`, but `Vantrel` and `Config` are reached through static
 * names, and some tests set values there directly. Most checks concern order: what opens first,
 * what follows when it is closed, and what must not appear a second time.
 */
#include "game/events/overlay_data.h"
#include "tests/game/app/shell_game.h"

namespace test {
namespace {

using Type = VantrelEventType;

// The statistics are fixed, so the 3 and 4 that the tests expect come from here, while `bonus` and
// `tournament` decide which overlays are due.
MatchListPtr matchList(double bonus, bool tournament) {
    return std::make_shared<MatchListReply>(MatchListReply{
        .stat = VO_Stat{.weekly_win = 4, .daily_bonus = 3}, .bonus = bonus, .weekly_tourenment = tournament});
}

TEST(GameEvents, OpenAndCloseTheOverlays) {
    ShellGame game;
    game.dispatch(Type::OPEN_STORE, {StoreTab::Packages});
    ASSERT_EQ(game.overlayName(), SceneName::STORE);
    EXPECT_EQ(game.overlay()->dataAs<StoreData>().type, StoreTab::Packages);

    // Taken while the store is open, to show that closing it updates the scene below exactly once.
    const int updates = game.scene<BlankScene>()->updates;
    game.dispatch(Type::CLOSE_STORE);
    EXPECT_EQ(game.overlayName(), "");
    EXPECT_EQ(game.scene<BlankScene>()->updates, updates + 1);

    game.dispatch(Type::OPEN_SETTING);
    EXPECT_EQ(game.overlayName(), SceneName::SETTING);
    game.dispatch(Type::OPEN_TUTORIAL);
    EXPECT_TRUE(game.waitForOverlay(SceneName::TUTORIAL));
}

TEST(GameEvents, TheBonusLeadsToTheTournamentAndACachedReplyShowsNeitherAgain) {
    ShellGame game;
    const MatchListPtr reply = matchList(30, true);
    game.dispatch(Type::OPEN_DAILY_BONUS, reply);
    ASSERT_EQ(game.overlayName(), SceneName::DAILY_BONUS);
    // A copy, because the overlay is closed before the callback is used further down.
    const DailyBonusData data = game.overlay()->dataAs<DailyBonusData>();
    EXPECT_EQ(std::pair(data.daily_bonus, data.credit), std::pair(3, 30));

    game.pressKey(Key::Back);
    ASSERT_EQ(game.overlayName(), SceneName::TOURNAMENT);
    const auto tournament = game.overlay();
    EXPECT_EQ(tournament->dataAs<TournamentData>().stat.weekly_win, 4);

    // The callback of a closed overlay must not disturb the tournament that is now open.
    data.callback(nullptr);
    // With a reply already cached, the event opens no bonus, neither for 10 nor for 20, but it
    // does clear the cache.
    Config::DAILY_BONUS_DATA = matchList(10, false);
    game.dispatch(Type::OPEN_DAILY_BONUS, matchList(20, false));
    EXPECT_EQ(game.overlay(), tournament);
    EXPECT_EQ(Config::DAILY_BONUS_DATA, nullptr);

    game.pressKey(Key::Back);
    // Even with the flag down, the same reply object stays silent, although it holds a bonus of 30
    // and a tournament.
    Vantrel::inWeeklyTournament = false;
    game.dispatch(Type::OPEN_DAILY_BONUS, reply);
    EXPECT_EQ(game.overlayName(), "");
}

TEST(GameEvents, AReplyWithoutNewsLeavesTheOpenOverlayAlone) {
    ShellGame game;
    game.dispatch(Type::OPEN_STORE);
    const MatchListPtr withoutStat = matchList(30, true);
    withoutStat->stat.reset();
    // Three ways to have no news: nothing to announce, a bonus and a tournament without
    // statistics, and no reply at all.
    for (const MatchListPtr& reply : {matchList(0, false), withoutStat, MatchListPtr()}) {
        game.dispatch(Type::OPEN_DAILY_BONUS, reply);
        EXPECT_EQ(game.overlayName(), SceneName::STORE);
    }
    // Without a bonus the tournament opens directly, in place of the store.
    game.dispatch(Type::OPEN_DAILY_BONUS, matchList(0, true));
    EXPECT_EQ(game.overlayName(), SceneName::TOURNAMENT);
}

TEST(GameEvents, TheBonusOfTheGameInitialisationComesFirstAndOnce) {
    ShellGame game;
    GameInitReply reply = ShellGame::initReply();
    reply.matches = matchList(50, false);
    game.logIn(reply);

    // The event's own reply has no bonus, so the 50 below can only come from the initialisation.
    game.dispatch(Type::OPEN_DAILY_BONUS, matchList(0, false));
    ASSERT_EQ(game.overlayName(), SceneName::DAILY_BONUS);
    EXPECT_EQ(game.overlay()->dataAs<DailyBonusData>().credit, 50);

    game.pressKey(Key::Back);
    // The stored reply still holds its 50, but it has been shown once.
    game.dispatch(Type::OPEN_DAILY_BONUS, Vantrel::getProperties(MATCHES_GROUP));
    EXPECT_EQ(game.overlayName(), "");
}

TEST(GameEvents, OnlyWebAddressesOpen) {
    ShellGame game;
    // Only the last one passes: the scheme may be in capitals, and `$(c)` must arrive as plain
    // text. The others have no web scheme, no host or a space.
    for (const char* link : {"", "file:///etc/passwd", "javascript:x", "--help", "http://", "https://a b",
                             "HTTPS://example.org/a?b=$(c)"}) {
        game.dispatch(Type::OPEN_LINK, {link});
    }
    EXPECT_THAT(game.openedLinks(), ElementsAre("HTTPS://example.org/a?b=$(c)"));
}

TEST(GameEvents, ScoresAreCountedAlwaysAndSentOnlyForAPlayer) {
    ShellGame game;
    game.wait(1s);
    std::vector<platform::Value> answers;
    game.dispatch(Type::SUBMIT_SINGLE_SCORE,
                  {"p", [&](const platform::Value& answer) { answers.push_back(answer); }});
    // Without a player the callback is answered at once with null, yet the score is counted.
    EXPECT_THAT(answers, ElementsAre(Property(&platform::Value::isNull, true)));
    game.logIn();
    // The empty id is not counted. With the earlier "p" the total goes from 1 to 2 for "q" and to
    // 3 for "p", and these totals are the last numbers in the two calls sent.
    for (const char* id : {"", "q", "p"}) game.dispatch(Type::SUBMIT_SINGLE_SCORE, {id, {}});
    game.wait(100ms);

    EXPECT_EQ(jsonOf(SINGLE_GAME_LEVEL_COUNT_GROUP), R"({"p":2,"q":1,"total":3})");
    EXPECT_THAT(game.sent("GameServices.submitScore"),
                ElementsAre(R"([2,"score",7,2])", R"([2,"score",7,3])"));
}

TEST(GameEvents, AnErrorIsShownOverTheLoginScene) {
    ShellGame game;
    game.logIn();
    game.network().reachable = false;
    game.wait(5s);
    Vantrel::setProperties(PLAYER_GROUP, nullptr);

    // Raised before the test waits for the login scene, and must still be on view there. The scene
    // may have texts of its own, so the check allows for more than the dialog's.
    game.app().showError("x");
    EXPECT_TRUE(game.waitForScene(SceneName::LOGIN));
    EXPECT_THAT(game.texts(), IsSupersetOf({"Error", "x", "OK"}));
}

TEST(GameEvents, TheBackKeyClosesAnOverlayAndThenAsksBeforeItQuits) {
    ShellGame game;
    game.dispatch(Type::OPEN_SETTING);
    game.pressKey(Key::Back);
    // The first press only closes the overlay; the question must not come up with it.
    EXPECT_THAT(game.texts(), IsEmpty());

    game.pressKey(Key::Back);
    game.wait(1s);
    EXPECT_THAT(game.texts(), ElementsAre("Exit", "Ready to exit?", "NO", "YES"));
    game.tap("NO");
    EXPECT_FALSE(game.runtime().exitRequested());

    // After a NO the next press has to ask again, and only YES requests the exit.
    game.pressKey(Key::Back);
    game.wait(1s);
    game.tap("YES");
    EXPECT_TRUE(game.runtime().exitRequested());
}

}  // namespace
}  // namespace test
