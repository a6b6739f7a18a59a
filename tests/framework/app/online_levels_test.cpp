/*
 * Drives a minimal game through logging in, losing the network and coming back, against a fake
 * server and a fake social network. An event from the current scene bubbles up to the application,
 * which logs the player in and then sends GAME_INIT with the ledger, the account changes that the
 * server has yet to confirm. connectionStatus tells how far this got. The tests read the requests
 * that were sent, the current scene and the stored ledger. Since start keeps the data folder, a
 * second start in a test meets what the first one stored.
 */
#include <gmock/gmock.h>

#include "framework/app/match_game_application.h"
#include "framework/gpu/scene.h"
#include "framework/services/account_service.h"
#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "tests/support/net/fake_network.h"
#include "tests/support/net/fake_social_network.h"
#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

using namespace kelvane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using Status = ConnectionStatus;

// Ann has a username and no fb_id, and Bob has it the other way round, so the requests show which
// of them is used. Their idx values, 7 and 8, return in the expected requests.
const VO_Player ANN{.idx = 7, .username = "ann"};
const VO_Player BOB{.idx = 8, .fb_id = "66", .email = "bob@b.co", .name = "Bob"};
// What the requests carry in place of the password "abc".
constexpr std::string_view ABC_DIGEST = "a9993e364706816aba3e25717850c26c9cd0d89d";

/// The least that a game adds to the online levels.
class App final : public MatchGameApplication {
public:
    int refreshes = 0;

private:
    void init() override {
        GAME_ID = 2;
        DEFAULT_CREDITS = 100;
        startSceneName = LOGIN_SCENE;
        for (const char* scene : {"login", "main", "puzzle", "loading"})
            sceneIndex[scene] = {sceneClass<Scene>()};
        // Comes last, so that the base class finds the game's settings and scenes in place.
        MatchGameApplication::init();
    }

    void initGame(PlayerPtr loggedIn, Callback callback) override {
        // The base class takes over loggedIn, so this must run before player->idx is read for the
        // request.
        MatchGameApplication::initGame(std::move(loggedIn), std::move(callback));
        // The ledger is also captured for settleUpload, so the outcome is settled against what was
        // sent and not against changes made while the call was under way.
        GameService::init(
            GAME_ID, player->idx, std::make_shared<OfflineLedger>(sentLedger()),
            [this](const GameInitPtr& reply) { initGameComplete(reply); },
            [sent = sentLedger()](CallOutcome outcome) { settleUpload(sent, outcome); });
    }

    // Only counts, so that a test can tell whether the scene was asked to refresh.
    void updateCurrentScene() override { ++refreshes; }
};

struct OnlineLevelTest : testing::Test {
    /// Starts the game anew on the same data folder, against a server that knows Ann.
    void start(const Callback& prepare = {}) {
        // The pointer is cleared along with the stage, as it would otherwise point into the run
        // that has ended.
        app = nullptr;
        stage.reset();
        RuntimeSettings settings = onDevice("android-phone");
        settings.dataFolder = data.path();
        stage.emplace(settings);

        // The fakes are installed before the launch, to catch its first request. They are new at
        // each start, so the requests counted later are those of this run alone.
        social = &FakeSocialNetwork::install();
        server = &FakeNetwork::install();
        server->answer(PlayerService::START_SESSION, true);
        server->answer(PlayerService::LOGIN_EMAIL, ANN);
        server->answer(PlayerService::AUTHENTICATE, ANN);
        server->answer(
            GameService::GAME_INIT,
            GameInitReply{.account = std::make_shared<VO_Account>(VO_Account{.idx = 9, .credit = 500})});
        // Runs after the usual answers are set and before the launch, so a test can replace an
        // answer or cut the network in time for the first request.
        if (prepare) prepare();
        app = CoreApplication::launch<App>().get();
        stage->wait(1s);
    }

    // Logging in also saves Ann in the data folder, so a later start goes on with her as the saved
    // player.
    void startLoggedIn() {
        start();
        dispatch(GameEventType::LOGIN_EMAIL, {"ann@a.co", "abc"});
    }

    template <class Payload>
    void dispatch(const EventType<Payload>& type, const std::type_identity_t<Payload>& payload = {}) {
        // The payload stays out of template deduction, so its type comes from the event alone and
        // a braced list will do at the call.
        app->currentScene()->view().dispatchBubbling(type, payload);
        stage->wait(100ms);
    }

    std::string scene() const { return app->currentScene()->name(); }
    std::size_t count(std::string_view wireName) const { return server->sent(wireName).size(); }
    // Needs at least one such request, since with none the index wraps round to the largest
    // size_t.
    std::string last(std::string_view wireName) const {
        return toJson(server->sent(wireName).at(count(wireName) - 1));
    }
    // Reads "null" when nothing waits to be uploaded.
    static std::string ledger() { return toJson(toValue(App::getProperties(OFFLINE_GROUP))); }

    TempFolder data;
    std::optional<TestStage> stage;
    FakeNetwork* server = nullptr;
    FakeSocialNetwork* social = nullptr;
    App* app = nullptr;
    int failures = 0;
    Callback countFailure = [this] { ++failures; };
};

TEST_F(OnlineLevelTest, AFirstRunLogsInByEmailAndTheNextAuthenticatesOnce) {
    start();
    EXPECT_EQ(scene(), "login");
    // Before a login the account is the default one. The server's 500 replaces it with the answer
    // to GAME_INIT.
    EXPECT_EQ(App::account->credit, 100);

    App::setProperty(DEVICE_TOKEN_KEY, "push");
    dispatch(GameEventType::LOGIN_EMAIL, {"ann@a.co", "abc", countFailure});
    EXPECT_EQ(server->sent(PlayerService::LOGIN_EMAIL).at(0),
              Value::array({2, "ann@a.co", ABC_DIGEST, App::deviceIndex, App::deviceID, "push"}));
    // With no change to carry, the login carries an id of its own, which its answer clears.
    EXPECT_THAT(last(GameService::GAME_INIT), MatchesRegex(R"(\[2,7,\{"id":"[0-9a-f]{40}"\}\])"));
    EXPECT_EQ(App::connectionStatus, Status::ONLINE);
    EXPECT_EQ(App::account->credit, 500);
    EXPECT_EQ(ledger(), "null");
    EXPECT_EQ(scene(), "main");
    EXPECT_EQ(failures, 0);
    // Not even the digest may appear in the log.
    EXPECT_THAT(stage->log(), testing::Not(HasSubstr(ABC_DIGEST)));

    // This start authenticates the saved player by itself, so the event that follows must not send
    // a second request.
    start();
    dispatch(GameEventType::AUTHENTICATE);
    EXPECT_THAT(server->sent(PlayerService::AUTHENTICATE),
                ElementsAre(Value::array({2, "ann", App::deviceIndex, App::deviceID, "push"})));
    EXPECT_EQ(App::connectionStatus, Status::ONLINE);
    EXPECT_EQ(scene(), "main");
}

TEST_F(OnlineLevelTest, RefusedLoginsAndRegistrationsTellTheSceneAndChangeNothing) {
    start([&] { server->fail(PlayerService::LOGIN_EMAIL); });
    dispatch(GameEventType::LOGIN_EMAIL, {"ann@a.co", "wrong", countFailure});
    // No answer is set for this registration, which the fake server treats as a refusal, so it is
    // the second failure. The name also yields the user name, in lower case and with an underscore
    // for the space, and the null at the end is the device token that was not set.
    dispatch(GameEventType::CREATE_EMAIL_PLAYER, {"Big Ödön", "tom@a.co", "abc", countFailure});
    EXPECT_EQ(server->sent(PlayerService::REGISTER_EMAIL).at(0),
              Value::array({2, "big_ödön", "tom@a.co", ABC_DIGEST, "firstname", "las_name", "Big Ödön",
                            App::deviceIndex, App::deviceID, nullptr}));
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(App::connectionStatus, Status::NONE);
    EXPECT_EQ(scene(), "login");
}

TEST_F(OnlineLevelTest, ASavedPlayerPlaysOfflineAndGoesOnlineWhenTheInternetReturns) {
    startLoggedIn();
    start([&] { server->reachable = false; });
    EXPECT_EQ(scene(), "main");
    EXPECT_EQ(App::player->idx, 7);
    EXPECT_EQ(App::connectionStatus, Status::ERROR);

    // Both count at once, 500 - 30 - 20 = 450, and the ledger holds them as one sum of -50 for the
    // next login.
    app->updateCredits(-30);
    app->updateCredits(-20);
    EXPECT_EQ(App::account->credit, 450);

    server->reachable = true;
    // Holds the answer back, so that the change of 15 falls between the sending of the ledger and
    // its confirmation. The upload must then carry -50 alone.
    server->latency = 200ms;
    ASSERT_TRUE(stage->waitUntil([] { return App::connectionStatus == Status::INITING; }));
    app->updateCredits(15);
    ASSERT_TRUE(stage->waitUntil(App::isOnline));
    EXPECT_THAT(last(GameService::GAME_INIT),
                MatchesRegex(R"(\[2,7,\{"credits":-50,"id":"[0-9a-f]{40}"\}\])"));
    // The change that came meanwhile waits for the next upload under its own id, as the player's.
    EXPECT_THAT(ledger(), MatchesRegex(R"(\{"credits":15,"id":"[0-9a-f]{40}","player":7\})"));
}

TEST_F(OnlineLevelTest, OnlyGoingOnlineLeadsFromAPuzzleToTheHub) {
    startLoggedIn();
    start([&] { server->reachable = false; });
    // Neither a trip to the background nor ten seconds without a network may interrupt the puzzle.
    std::dynamic_pointer_cast<Scene>(app->currentScene())->switchScene("puzzle");
    nativeStage().setActive(false);
    nativeStage().setActive(true);
    stage->wait(10s);
    EXPECT_EQ(scene(), "puzzle");

    server->reachable = true;
    ASSERT_TRUE(stage->waitUntil(App::isOnline));
    EXPECT_EQ(scene(), "main");
}

TEST_F(OnlineLevelTest, NoFailedStepIsRetriedByItself) {
    startLoggedIn();
    const struct {
        std::string_view step;
        Status status;
        /// A login without an answer keeps its id for the next.
        std::string ledger;
    } cases[] = {{PlayerService::AUTHENTICATE, Status::DISCONNECTED, R"(\{"credits":0\})"},
                 {GameService::GAME_INIT, Status::INITING,
                  R"(\{"credits":0,"player":7,"upload":\{"id":"[0-9a-f]{40}"\}\})"}};
    // A lost AUTHENTICATE means that no upload was begun, so the ledger has no id. A lost
    // GAME_INIT may have reached the server, so the ledger notes the upload and its player.
    for (const auto& [step, status, stored] : cases) {
        start([&, step = step] { server->lose(step); });
        // Long enough for a retry to show in the count, if there were one.
        stage->wait(10s);
        EXPECT_EQ(App::connectionStatus, status);
        EXPECT_EQ(count(step), 1);
        EXPECT_EQ(scene(), "main");
        EXPECT_THAT(ledger(), MatchesRegex(stored));
    }
}

TEST_F(OnlineLevelTest, AFailedAuthenticationIsRepeatedWhenASceneAsks) {
    startLoggedIn();
    start([&] { server->lose(PlayerService::AUTHENTICATE); });
    // The server answers again from here on, but it takes the scene's event to send another
    // request.
    server->stopLosing();
    dispatch(GameEventType::AUTHENTICATE);
    EXPECT_TRUE(stage->waitUntil(App::isOnline));
}

TEST_F(OnlineLevelTest, ARefusedAuthenticationIsNotRepeatedAndTheNextLoginTakesTheLedgerAlong) {
    startLoggedIn();
    start([&] { server->reachable = false; });
    app->updateCredits(-30);
    // A refusal is final, unlike a lost request: neither time nor the scene's event sends it
    // again.
    server->fail(PlayerService::AUTHENTICATE);
    server->reachable = true;
    stage->wait(10s);
    EXPECT_EQ(count(PlayerService::AUTHENTICATE), 1);
    dispatch(GameEventType::AUTHENTICATE);
    EXPECT_EQ(count(PlayerService::AUTHENTICATE), 1);

    // A new login by email does get through, and takes along the 30 that were spent offline.
    dispatch(GameEventType::LOGIN_EMAIL, {"ann@a.co", "abc"});
    ASSERT_TRUE(stage->waitUntil(App::isOnline));
    EXPECT_THAT(last(GameService::GAME_INIT),
                MatchesRegex(R"(\[2,7,\{"credits":-30,"id":"[0-9a-f]{40}"\}\])"));
    EXPECT_EQ(scene(), "main");
}

TEST_F(OnlineLevelTest, DebugModeIgnoresTheSavedPlayer) {
    startLoggedIn();
    // Set before the launch, where a saved player would be picked up. Storing Ann again and
    // dispatching INIT gives the application a second occasion, which it must pass over too.
    start([] { App::debug = true; });
    App::setProperties(PLAYER_GROUP, ANN);
    dispatch(GameEventType::INIT);
    EXPECT_EQ(scene(), "login");
    EXPECT_EQ(count(PlayerService::AUTHENTICATE), 0);
}

TEST_F(OnlineLevelTest, ASocialLoginRegistersTheProfileAndFetchesTheFriendsAtEveryStart) {
    // Handed to both starts, since each installs a server that knows only Ann. The first run
    // registers Bob and the next authenticates him.
    const auto knowsBob = [&] {
        server->answer(PlayerService::REGISTER_FACEBOOK, BOB);
        server->answer(PlayerService::AUTHENTICATE, BOB);
    };
    start(knowsBob);
    // Comes before anyone has logged in, and must not disturb the login that follows.
    dispatch(GameEventType::CREATE_PLAYER, {"early"});
    dispatch(GameEventType::LOGIN_FACEBOOK, {countFailure});
    // The profile sent is that of the fake social network, 55 and Ann Lee, while the player taken
    // on is the one in the server's answer, Bob.
    EXPECT_THAT(last(PlayerService::REGISTER_FACEBOOK),
                HasSubstr(R"([2,null,"55","","Ann","Lee","Ann Lee",)"));
    EXPECT_EQ(App::connectionStatus, Status::ONLINE);
    EXPECT_EQ(App::getProperties(FRIENDS_GROUP)->size(), 1);

    start(knowsBob);
    // The second start renews the social session without a login event and asks for the friends
    // again.
    EXPECT_THAT(social->asked, ElementsAre("reauthorize", "/me/friends"));
    EXPECT_THAT(last(PlayerService::AUTHENTICATE), HasSubstr("[2,null,")) << "Bob has no user name";
    dispatch(GameEventType::CREATE_PLAYER, {"annie"});
    EXPECT_THAT(last(PlayerService::CREATE_PLAYER), HasSubstr(R"([2,"annie","55",)"));
}

TEST_F(OnlineLevelTest, AFailedSocialLoginShowsAnErrorAndRestartsTheServices) {
    // A refused registration and a lost one read alike, since a refusal need not be the player's doing.
    for (const bool refused : {false, true}) {
        start([&] {
            // Only the loss has to be arranged, since the fake server refuses what it has no
            // answer for.
            if (!refused) server->lose(PlayerService::REGISTER_FACEBOOK);
        });
        const std::size_t sessions = count(PlayerService::START_SESSION);
        // A member of the fixture, which a new start does not reset.
        failures = 0;
        dispatch(GameEventType::LOGIN_FACEBOOK, {countFailure});
        stage->wait(10s);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(App::connectionStatus, Status::ERROR);
        // The restart of the services shows as two more sessions.
        EXPECT_EQ(count(PlayerService::START_SESSION), sessions + 2);
        EXPECT_THAT(stage->log(),
                    HasSubstr(std::string("[OnlineGameApplication] Error: ") + App::FACEBOOK_ERROR));
    }
}

TEST_F(OnlineLevelTest, AccountChangesGoToTheServerAndSurviveARestart) {
    startLoggedIn();
    server->answer(AccountService::UPDATE_CREDITS, VO_Account{.idx = 9, .credit = 525});
    app->updateCredits(25);
    stage->settle();
    App::updateAccount("sound_enabled", 0);
    // A field that the account lacks is dropped, so the one update sent names sound_enabled alone.
    App::updateAccount("no_such_field", 1);
    stage->settle();
    EXPECT_THAT(server->sent(AccountService::UPDATE), ElementsAre(parseJson(R"([2,9,{"sound_enabled":0}])")));

    // With no server in reach, the 525 and the muted sound can only come from the data folder.
    start([&] { server->reachable = false; });
    EXPECT_EQ(App::account->credit, 525);
    EXPECT_EQ(App::account->sound_enabled, 0);
}

TEST_F(OnlineLevelTest, AFailedAccountAnswerShowsAnErrorAndLogsInAgain) {
    startLoggedIn();
    // There is no answer for GET_ACCOUNT, so the request fails. The login before went by email, so
    // the one AUTHENTICATE counted is the application recovering by itself.
    dispatch(GameEventType::UPDATE_ACCOUNT);
    EXPECT_EQ(last(AccountService::GET_ACCOUNT), "[2,9]");
    EXPECT_THAT(stage->log(), HasSubstr("Error: Error Connect!"));
    EXPECT_EQ(count(PlayerService::AUTHENTICATE), 1);
    EXPECT_EQ(App::connectionStatus, Status::ONLINE);
}

TEST_F(OnlineLevelTest, OnlyMoreThanHalfAnHourInTheBackgroundEndsTheSession) {
    startLoggedIn();
    // An hour in the foreground does not count, even if ACTIVATE arrives at its end.
    stage->skip(1h);
    nativeStage().dispatchEvent(ACTIVATE);
    EXPECT_EQ(App::connectionStatus, Status::ONLINE);

    // Exactly half an hour keeps the session, and one millisecond more ends it. The status is read
    // before the application has had time to log in again, which it then does unasked.
    for (const Milliseconds away : {1'800'000ms, 1'800'001ms}) {
        nativeStage().setActive(false);
        stage->skip(away);
        nativeStage().setActive(true);
        EXPECT_EQ(App::connectionStatus, away > 30min ? Status::NONE : Status::ONLINE);
    }
    EXPECT_TRUE(stage->waitUntil(App::isOnline));
}

struct MatchLevelTest : OnlineLevelTest {
    // Ann is logged in. Her list holds a match against Bob, who is among the players sent along,
    // and one against 99, who is not.
    MatchLevelTest() {
        startLoggedIn();
        server->answer(GameService::GET_PLAYER_MATCHES,
                       MatchListReply{.matches = {listed(8), listed(99)}, .players = PlayerMap{{8, bob}}});
    }

    // Ann is the guest, so ownSide(7) is the guest's side, and the opponent stands both as host
    // and as player_idx.
    static MatchPtr listed(double opponent) {
        return std::make_shared<VO_Match>(
            VO_Match{.idx = 4, .host = opponent, .guest = 7, .player_idx = opponent});
    }

    MatchListPtr getMatches(bool force) {
        MatchListPtr list;
        App::getMatches([&](MatchListPtr reply) { list = std::move(reply); }, force);
        // The callback writes to a local, so it must have run before the return. A failed request
        // leaves null.
        stage->settle();
        return list;
    }

    PlayerPtr bob = std::make_shared<VO_Player>(BOB);
    // Holds failures as well, as null, so the order of good and bad outcomes can be checked.
    std::vector<MatchPtr> answers;
    std::function<void(MatchPtr)> record = [this](MatchPtr match) { answers.push_back(std::move(match)); };
};

TEST_F(MatchLevelTest, TheListGetsItsOpponentsAndStaysFreshForThreeSeconds) {
    const MatchListPtr list = getMatches(true);
    // The player_idx links a match to its opponent: 8 finds Bob, while 99 stays without a player.
    // Bob's fb_id, "66", then leads to his match in the index.
    EXPECT_EQ(list->matches.at(0)->player->name, "Bob");
    EXPECT_FALSE(list->matches.at(1)->player);
    EXPECT_EQ(*App::getProperties(FACEBOOK_INDEX_GROUP), (FacebookIndex{{"66", list->matches[0]}}));

    stage->wait(3000ms);
    // This compares pointers: at 3000 ms the very same list comes back, and a millisecond later a
    // new one.
    EXPECT_EQ(getMatches(false), list);
    stage->wait(1ms);
    EXPECT_NE(getMatches(false), list);

    server->fail(GameService::GET_PLAYER_MATCHES);
    // force passes over the list kept from before, so the refusal shows.
    EXPECT_FALSE(getMatches(true));
    EXPECT_EQ(App::connectionStatus, Status::ERROR);
}

TEST_F(MatchLevelTest, EachKindOfChallengeIsSentOnceAndTakesOverTheAnswer) {
    // A second login must not make the challenges below go out twice.
    dispatch(GameEventType::LOGIN_EMAIL, {"ann@a.co", "abc"});
    server->answer(
        GameService::START_MATCH_FACEBOOK,
        VO_Match{.idx = 5, .host_status = MatchStatus::NEW_START, .player_idx = 12, .game_data = "theirs"});

    const MatchPtr challenge = newMatch(7, bob, ChallengeStatus::BY_FACEBOOK);
    dispatch(MatchEventType::START_MATCH, {challenge, GameData{"p", {900}, {1}, {2}}, {}, record});
    EXPECT_THAT(server->sent(GameService::START_MATCH_FACEBOOK),
                ElementsAre(Value::array(
                    {2, 7, "66", "Bob", R"({"id":"p","index":[1],"pindex":[2],"timeout":[900]})", "NULL"})));
    // The answer is written into the match that was passed in, and the answer's player_idx, 12,
    // into its player.
    EXPECT_EQ(challenge->idx, 5);
    EXPECT_EQ(challenge->host_status, MatchStatus::NEW_START);
    EXPECT_EQ(challenge->game_data, "theirs");
    EXPECT_EQ(challenge->player->idx, 12);

    dispatch(MatchEventType::START_MATCH,
             {.match = newMatch(7, bob, ChallengeStatus::BY_EMAIL), .callback = record});
    // A player without a name is sent with null in its place, while missing game data and results
    // go as the text "NULL".
    const auto nameless = std::make_shared<VO_Player>(VO_Player{.fb_id = "67", .email = "cy@c.co"});
    for (const ChallengeStatus status : {ChallengeStatus::BY_FACEBOOK, ChallengeStatus::BY_EMAIL}) {
        dispatch(MatchEventType::START_MATCH, {.match = newMatch(7, nameless, status)});
    }
    EXPECT_EQ(last(GameService::START_MATCH_FACEBOOK), R"([2,7,"67",null,"NULL","NULL"])");
    // A match without a challenge status goes by the opponent's number, 99.
    dispatch(MatchEventType::START_MATCH, {.match = listed(99), .callback = record});
    EXPECT_THAT(server->sent(GameService::START_MATCH_EMAIL),
                ElementsAre(Value::array({2, 7, "bob@b.co", "Bob", "NULL", "NULL"}),
                            Value::array({2, 7, "cy@c.co", nullptr, "NULL", "NULL"})));
    EXPECT_EQ(last(GameService::START_MATCH), R"([4,7,99,"NULL","NULL"])");
    // Three dispatches had a callback. Only the Facebook one got an answer, and the other two
    // report null.
    EXPECT_THAT(answers, ElementsAre(testing::NotNull(), nullptr, nullptr));
}

TEST_F(MatchLevelTest, EndingAndCompletingARoundPayItsRings) {
    // Fetching the list makes Bob known, who is later put into a match that was made without a
    // player.
    getMatches(true);
    const MatchPtr match = listed(8);
    const int refreshes = app->refreshes;
    // An answer without a match counts as a failure, and pays nothing.
    server->answer(GameService::END_MATCH, "null");
    dispatch(MatchEventType::END_MATCH, {match, {}, record});
    server->answer(GameService::END_MATCH,
                   EndMatchReply{std::make_shared<VO_Match>(
                                     VO_Match{.guest_status = MatchStatus::WAIT, .guest_results = "mine"}),
                                 120});
    dispatch(MatchEventType::END_MATCH, {match, {1000, 1, 9000, {1000}, {0}, {{1, "1"}}}, record});
    EXPECT_EQ(
        server->sent(GameService::END_MATCH).at(1),
        Value::array(
            {4, 7,
             R"({"credits":1,"powerupsIndex":{"1":"1"},"score":1000,"scoreArray":[1000],"timeArray":[0],"totalTime":9000})"}));
    // The caller gets its own match back, with the answer's results filled in, and not the one
    // from the reply.
    EXPECT_THAT(answers, ElementsAre(nullptr, match));
    EXPECT_EQ(match->ownSide(7).results, "mine");
    EXPECT_EQ(match->player->name, "Bob");

    for (const Value& granted : {Value(0), Value(), Value("5")}) {
        server->answer(GameService::COMPLETE_MATCH, granted);
        dispatch(MatchEventType::COMPLETE_MATCH, {4, 7});
    }
    // Ending the round paid 120, and of the three grants only the text "5" adds anything: 500 +
    // 120 + 5 = 625.
    EXPECT_EQ(App::account->credit, 625);
    // The whole exchange asks for one refresh.
    EXPECT_EQ(app->refreshes, refreshes + 1);
}

}  // namespace
}  // namespace test
