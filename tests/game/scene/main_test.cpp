/*
 * Plays through the hub of a logged-in player against a fake server and checks the match list, the
 * start of a turn and the ways out after a failure. Matches have to be added before enterHub(),
 * which copies the list into the server's answers. After that a test taps, calls update() on the
 * scene or dispatches an event, then reads the texts on screen and the recorded calls.
 */
#include "game/config/config.h"
#include "game/scene/match_data.h"
#include "game/ui/activity_indicator.h"
#include "game/ui/menu.h"
#include "game/ui/results_panel.h"
#include "game/ui/statistic_panel.h"
#include "platform/data/json.h"
#include "tests/game/scene/hub_fixture.h"

namespace test {
namespace {

using enum MatchStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ROUND = R"({"id":"first_steps","index":[1],"pindex":[2]})";

class HubTest : public HubFixture {
protected:
    // Collects the texts in the order in which the game finds the fields, and leaves out empty
    // ones. A row that shows no score or date therefore simply gives a shorter list.
    std::vector<std::string> textsOfRow(int opponent) const {
        const auto row = matchRow(game, "Player " + std::to_string(opponent));
        std::vector<std::string> texts;
        for (const auto& field : game.findAll<TextField>()) {
            if (row->contains(*field) && !field->text().empty()) texts.push_back(field->text());
        }
        return texts;
    }

    // Reads the shared match list rather than the screen, with 0 for the dummy item that stands
    // first.
    static std::vector<double> listedOpponents() {
        std::vector<double> opponents;
        for (const MatchPtr& match : Vantrel::getProperties(MATCHES_GROUP)->matches) {
            opponents.push_back(match == Config::MATCH_DUMMY_ITEM ? 0 : match->player_idx);
        }
        return opponents;
    }
};

TEST_F(HubTest, MatchesAreOrderedOnceByOwnStatusAndANudgeKeepsItsPlace) {
    int opponent = 10;
    // Opponents 11 to 15 get these statuses in turn. The hub lists NEW_START, ACCEPT, WAIT,
    // EXPIRED, and 14 stays ahead of 15 because equal statuses keep their order.
    for (const MatchStatus status : {EXPIRED, NEW_START, WAIT, ACCEPT, ACCEPT}) addMatch(++opponent, status);
    enterHub();
    EXPECT_THAT(listedOpponents(), ElementsAre(0, 12, 14, 15, 13, 11));

    // The expired match is last in the list, so its row has to be scrolled into view before the
    // tap.
    game.wheel({160, 300}, {0, 10});
    game.wait(1s);
    game.tap(Language::NUDGE);
    EXPECT_FALSE(matchButton(game, "Player 11")->enabled);
    game.scene()->update();
    game.settle();
    EXPECT_THAT(listedOpponents(), ElementsAre(0, 12, 14, 15, 13, 11));
    EXPECT_EQ(toJson(game.network().sent(GameService::NOTIFY_MATCH).at(0)),
              R"([2,111,11,"f11","Ann nudged you! Start your turn!"])");
}

TEST_F(HubTest, ARowShowsTheStandingFromTheOpponentsSideFirst) {
    // The opponent's number is even, so the logged-in player is the host and owns the first of the
    // two wins. The row turns "3,5" round and shows 5 before 3.
    VO_Match& led = addMatch(34, PLAY);
    led.players = "7,34";
    led.wins = "3,5";
    led.last_winner = OWN_IDX;
    led.lastplay = 1'741'176'000;  // Noon on 5 March 2025, in UTC.
    VO_Match& fresh = addMatch(35, ACCEPT);
    fresh.wins = "0,0";
    fresh.last_winner = 35;
    fresh.lastplay = 631'123'200;
    VO_Match& waiting = addMatch(36, WAIT);
    waiting.wins = "0,1";
    waiting.last_winner = 36;
    // An unknown status falls back to a disabled "Wait", a date far out of range is left out, and
    // missing wins read as 0 and 0.
    addMatch(37, MatchStatus{99}).lastplay = 1e300;
    enterHub();

    // The day may be 5 or 6, because noon in UTC is already the next day from UTC+12 on.
    EXPECT_THAT(textsOfRow(34),
                ElementsAre("Player 34 vs Me", ":", "5", "3", Language::MATCH_LAST_WINNER + " Me", "Play",
                            testing::MatchesRegex(Language::MATCH_LAST_PLAYDATE + ": [56]/3/2025")));
    EXPECT_THAT(textsOfRow(35), ElementsAre("Player 35 vs Me", "New Challenge", "Accept"));
    EXPECT_THAT(textsOfRow(36), ElementsAre("Player 36", "Wait", "Wait"));
    EXPECT_THAT(textsOfRow(37), ElementsAre("Player 37 vs Me", ":", "0", "0", "Wait"));
    EXPECT_FALSE(matchButton(game, "Player 37")->enabled);
}

TEST_F(HubTest, AMatchWithoutItsOpponentDrawsAndCanBeNudged) {
    // No player 99 is in the list, so the row has no name and the request carries null for fb_id.
    // The 12 in the request comes from the match's guest, not from player_idx.
    addMatch(12, EXPIRED).player_idx = 99;
    enterHub();
    game.tap(Language::NUDGE);
    game.settle();
    EXPECT_THAT(game.network().sent(GameService::NOTIFY_MATCH),
                ElementsAre(Value::array({2, 112, 12, nullptr, "Ann nudged you! Start your turn!"})));
}

TEST_F(HubTest, ARoundThatCannotBePlayedHereAsksForAnUpgradeAndSendsNothing) {
    // In order: no record, broken JSON, an unknown package, and a known package with a puzzle
    // position that it does not have.
    const char* const records[] = {"", "{not json", R"({"id":"from_the_future","index":[0],"pindex":[0]})",
                                   R"({"id":"first_steps","index":[0],"pindex":[5000]})"};
    int opponent = 10;
    for (const char* record : records) addMatch(++opponent, PLAY).game_data = record;
    enterHub();

    for (; opponent > 10; --opponent) {
        game.tap(matchButton(game, "Player " + std::to_string(opponent)));
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(Language::ALERT_PLEASE_UPGRADE); })) << opponent;
        game.tap(Language::CONTINUE);
    }
    EXPECT_THAT(game.network().sent(GameService::START_MATCH), IsEmpty());
    // After four alerts the hub must still react to taps.
    openOpponentMenu(game);
}

TEST_F(HubTest, PendingResultsArePaidBeforeTheTurnAndNoRefreshShowsThroughThem) {
    VO_Match& match = addMatch(12, PLAY);
    match.game_data = ROUND;
    match.host_results = match.last_host_results = R"({"score":10,"timeArray":[5000]})";
    enterHub();
    FakeNetwork& server = game.network();
    // The reward of 15 is added to a credit of 100, hence the 115 at the end.
    server.answer(GameService::COMPLETE_MATCH, 15);
    server.answer(GameService::START_MATCH, match);

    game.tap(Language::PLAY);
    game.wait(4s);
    // A refresh arrives while the results are open, and must bring back neither the rows nor the
    // menu behind them.
    game.scene()->update();
    game.wait(100ms);
    EXPECT_TRUE(game.find<ResultsPanel>());
    EXPECT_FALSE(game.find<MatchItemRenderer>() || game.find<Menu>());

    // With the earlier calls cleared, call 0 is the first one after the tap, which shows that the
    // results are paid before the match starts.
    server.calls.clear();
    game.tap(Language::CONTINUE);
    ASSERT_TRUE(game.waitForScene(SceneName::GAME_MULTI));
    EXPECT_EQ(server.calls.at(0).target, GameService::COMPLETE_MATCH);
    EXPECT_EQ(toJson(server.sent(GameService::START_MATCH).at(0)), R"([112,7,12,"NULL","NULL"])");
    EXPECT_EQ(Vantrel::account->credit, 115);
}

TEST_F(HubTest, AFailedStartTakesTheResultsAwayAndGivesTheListBack) {
    VO_Match& match = addMatch(13, PLAY);
    match.game_data = ROUND;
    // Opponent 13 is odd and so the host, which makes the guest's results the player's own. No
    // answer is set for paying or starting, and the test expects a connection error.
    match.guest_results = "{}";
    enterHub();
    game.tap(Language::PLAY);
    game.wait(3s);
    game.tap(Language::CONTINUE);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(Language::ALERT_CONNECTION_ERROR); }));
    game.tap("OK");
    EXPECT_FALSE(game.find<ResultsPanel>());

    // Creating a match works again, so the failed start has not left the hub locked.
    game.network().answer(GameService::GET_BEST_MATCH_PLAYER, VO_Player{.idx = 40, .name = "Best"});
    game.tap(Language::MAIN_BUTTON_CREATE);
    ASSERT_TRUE(game.waitForScene(SceneName::MAIN_MULTI));
    EXPECT_EQ(game.scene()->dataAs<LobbyData>().match->guest, 40);
}

TEST_F(HubTest, AnUpdateWithDataOnlyGoesOffline) {
    addMatch(12, PLAY);
    enterHub();
    game.wait(4s);
    // An update that carries data is taken as the news itself: even an empty one ends offline, and
    // the server is not asked for the list.
    const SceneUpdate failure;
    game.scene()->update(&failure);
    game.wait(2s);
    EXPECT_THAT(game.texts(), Contains(Language::OFFLINE));
    EXPECT_FALSE(game.find<MatchItemRenderer>() || game.find<ActivityIndicator>());
    EXPECT_THAT(game.network().sent(GameService::GET_PLAYER_MATCHES), IsEmpty());
}

TEST_F(HubTest, ANewLanguageReachesTheMenuBarHereAndInTheLobbyWithoutARefresh) {
    addMatch(12, REMATCH);
    enterHub();
    game.dispatch(VantrelEventType::CHANGE_LANGUAGE, {.language = "de"});
    // SETTING_TITLE already holds the German text here, so an old title in the menu bar would
    // fail.
    EXPECT_THAT(game.texts(), Contains(Language::SETTING_TITLE));

    game.wait(100ms);
    game.tap(Language::REMATCH);
    reach(game, SceneName::MAIN_MULTI);
    game.dispatch(VantrelEventType::CHANGE_LANGUAGE, {.language = "ru"});
    EXPECT_THAT(game.texts(), Contains(Language::SETTING_TITLE));
}

TEST_F(HubTest, ARefusedLoginAfterAFailedListLeadsToTheLoginScene) {
    enterHub();
    // The server has forgotten the player, and refuses the authentication too.
    game.network().fail(GameService::GET_PLAYER_MATCHES);
    // Clearing the calls keeps the authentication count below to what follows the failed list.
    game.network().calls.clear();
    tapButton(game, "refresh");
    game.wait(5s);
    game.scene()->update();
    game.wait(5s);
    // The refusal is the server's word, so the login scene shows at once, and nothing is tried again.
    EXPECT_EQ(game.network().sent(PlayerService::AUTHENTICATE).size(), 1);
    EXPECT_TRUE(game.waitForScene(SceneName::LOGIN));
}

TEST_F(HubTest, TheCountdownKeepsItsBaseForTheSameNewsAndStopsAtZero) {
    const auto panel = game.scene()->add<StatisticPanel>();
    const auto shownAfter = [&](int time, Milliseconds wait) {
        panel->start(time);
        game.wait(wait);
        return game.find<TextField>()->text();
    };
    EXPECT_EQ(shownAfter(100 * 86'400, 100ms), "100 : 00 : 00 : 00 ");
    // After 1.5 s one whole second has passed, and 86,400 - 1 is 23:59:59.
    EXPECT_EQ(shownAfter(86'400, 1500ms), "00 : 23 : 59 : 59 ");
    // The same time is started again, but the count goes on from the first start: 2.5 s have
    // passed, so two seconds are gone. A new base would show 59 once more.
    EXPECT_EQ(shownAfter(86'400, 1s), "00 : 23 : 59 : 58 ");
    EXPECT_EQ(shownAfter(2, 5s), "00 : 00 : 00 : 00 ");

    panel->stop();
    // The wait gives a countdown that was still running the time to write over the offline text.
    game.wait(1s);
    EXPECT_TRUE(game.shows(Language::OFFLINE));
    EXPECT_FALSE(game.shows(Language::TOURNAMENT_SUBTITLE));
}

}  // namespace
}  // namespace test
