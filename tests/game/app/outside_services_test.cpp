/*
 * Runs the application against services outside it: rewarded video, offer wall, push tokens, cross
 * promotion and song choice. Each test builds its game first, because findService and the static
 * members of Vantrel reach state that the running game sets up. Input comes as application events,
 * taps or events dispatched on a service, and the outcome is read from the account, stored
 * properties, callbacks and texts on screen.
 */
#include "desktop/services/music_folder_picker.h"
#include "desktop/services/sample_offers.h"
#include "game/config/language.h"
#include "platform/services/more_apps.h"
#include "platform/services/push_notifications.h"
#include "tests/game/app/shell_game.h"

namespace test {
namespace {

using Type = VantrelEventType;

/// The Rings that `action` adds to the account.
double earnedBy(const Callback& action) {
    // Copied before the action runs, so the result is a difference and the credit that the account
    // already holds does not matter.
    const double before = Vantrel::account->credit;
    action();
    return Vantrel::account->credit - before;
}

// Stores a player without logging in. The offer wall depends on it: the same report of 25 pays 0
// before this call and 25 after it.
void savePlayer() {
    Vantrel::setProperties(PLAYER_GROUP, VO_Player{.idx = ShellGame::PLAYER_IDX});
}

TEST(OutsideServices, AVideoPaysOnlyWhenWatchedToItsEnd) {
    ShellGame game;
    const auto watchFor = [&](Milliseconds time) {
        game.dispatch(Type::OPEN_FREE);
        game.wait(200ms);
        game.tap("Start");
        game.wait(time);
    };
    // The 4 s before Back and the 5 s after it add up to more than the 6 s that earn the reward
    // below, so a countdown that went on after Back would show up here as a payment.
    EXPECT_EQ(earnedBy([&] {
                  watchFor(4s);
                  game.pressKey(Key::Back);
                  game.wait(5s);
              }),
              0);
    EXPECT_EQ(earnedBy([&] { watchFor(6s); }), desktop::SampleVideo::REWARD_AMOUNT);
    // The player is not logged in, so the reward is also booked in the offline ledger. One reward
    // in total shows that the abandoned video left nothing there.
    EXPECT_EQ(Vantrel::getProperties(OFFLINE_GROUP)->credits, desktop::SampleVideo::REWARD_AMOUNT);
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST(OutsideServices, ReadsTheVideosStatusCodes) {
    struct Case {
        std::string code;
        double earned;
        bool answered;
        std::string_view level = RewardedVideo::LEVEL;
    };
    ShellGame game;
    // A reward code pays its third field when the second is true and the amount is a positive
    // number. AdFinished settles the request without paying, and a code from another level is
    // ignored even if it is otherwise valid.
    for (const Case& each : {Case{"V4VCReward|true|25|Rings", 25, true},
                             {"AdFinished", 0, true},
                             {"AdStarted", 0, false},
                             {"V4VCReward|false|25", 0, false},
                             {"V4VCReward|true|-5", 0, false},
                             {"V4VCReward|true|many", 0, false},
                             {"V4VCReward", 0, false},
                             {"V4VCReward|true|25", 0, false, "other"}}) {
        SCOPED_TRACE(each.code);
        // The game outlives a pass of this loop and may still hold a callback that was not
        // answered, so the callback shares ownership of the counter instead of referring to a
        // local.
        const auto answers = std::make_shared<int>(0);
        game.dispatch(Type::BUY_CREDIT, {FreeCoinRow::VIDEO, [answers](const auto& row) {
                                             *answers += row == FreeCoinRow::VIDEO;
                                         }});
        const auto report = [&] {
            findService<RewardedVideo>()->dispatchEvent(RewardedVideo::STATUS,
                                                        {std::string(each.level), each.code});
        };
        EXPECT_EQ(earnedBy(report), each.earned);
        // Reporting the same code twice checks that a request is answered once: the count stays at
        // 1 rather than reaching 2.
        report();
        EXPECT_EQ(*answers, each.answered ? 1 : 0);
    }
}

TEST(OutsideServices, WithoutAVideoTheOfferWallOpensWithAnApology) {
    ShellGame game;
    savePlayer();
    findService<RewardedVideo>()->configure("", "", {});
    game.dispatch(Type::OPEN_FREE);
    game.wait(1s);

    EXPECT_EQ(earnedBy([&] { game.tap("Complete"); }), desktop::SampleOfferWall::REWARD_AMOUNT);
    EXPECT_THAT(game.texts(), Contains(Language::ALERT_NO_VIDEO));
}

TEST(OutsideServices, TheOfferWallAnswersAtOnceAndPaysWholeRingsToASavedPlayer) {
    ShellGame game;
    int answers = 0;
    game.dispatch(Type::BUY_CREDIT, {FreeCoinRow::OFFER, [&](const auto& row) { answers += !row; }});
    game.dispatch(Type::OPEN_OFFERWALL);
    // No wait comes before this check, so the answer has to arrive during the dispatches. The
    // callback counts an empty row, not FreeCoinRow::OFFER.
    EXPECT_EQ(answers, 1);

    const auto earn = [](const std::string& amount) {
        return earnedBy([&] { findService<OfferWall>()->dispatchEvent(OfferWall::CURRENCY_EARNED, amount); });
    };
    EXPECT_EQ(earn("25"), 0);
    savePlayer();
    // The fraction of 25.9 is dropped, giving 25. Text that is not a number and an amount as large
    // as 1e99 pay nothing.
    EXPECT_THAT((std::vector{earn("25"), earn("25.9"), earn("many"), earn("1e99")}),
                ElementsAre(25, 25, 0, 0));
}

TEST(OutsideServices, ThePushTokenIsStoredWithoutItsPunctuation) {
    ShellGame game;
    const auto stored = [] { return Vantrel::getProperty(DEVICE_TOKEN_KEY)->text(); };
    EXPECT_THAT(stored(), StartsWith("local-"));
    // The order matters: the empty token comes second and must leave the earlier one in place.
    // From the first, the angle brackets, space, bar and tab are removed.
    for (const char* token : {"<ab12 cd34|\tef56>", ""}) {
        findService<PushNotifications>()->dispatchEvent(PushNotifications::TOKEN, token);
        EXPECT_EQ(stored(), "ab12cd34ef56");
    }
}

struct MockMoreApps : MoreApps {
    MOCK_METHOD(void, init, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, showMoreApps, (), (override));
};

TEST(OutsideServices, TheSecondMoreGamesServiceServesKindleAndSkipsOldIos) {
    struct Case {
        std::string device, os;
        int inits, shows;
    };
    for (const Case& each : {Case{"kindle", "Linux kindle 4.0", 1, 1},
                             {"iphone", "iPhone OS 7.1", 1, 0},
                             {"iphone", "iPhone OS 5.1", 0, 0}}) {
        SCOPED_TRACE(each.os);
        const auto service = std::make_shared<MockMoreApps>();
        // The expectations come before the game is built, because gMock wants them set before the
        // first call and init may be called while the game starts.
        EXPECT_CALL(*service, init).Times(each.inits);
        EXPECT_CALL(*service, showMoreApps).Times(each.shows);
        ShellGame game({.device = each.device,
                        .adjust = [&](RuntimeSettings& settings) { settings.capabilities.os = each.os; }},
                       [&](TestGame& run) { run.runtime().provide<MoreApps>(service); });
        game.dispatch(Type::OPEN_MOREGAME);
        game.wait(1s);
        // The application's own text appears exactly in the cases where the service is not asked
        // to show anything, including iPhone OS 7.1, where the service is still initialised.
        EXPECT_EQ(game.shows("More games"), each.shows == 0);
    }
}

TEST(OutsideServices, OnlyTheLoadedListOfMoreGamesCounts) {
    ShellGame game;
    auto& promotion = *findService<CrossPromotion>();
    // A failure for the right list and a success for another list must both leave the flag false,
    // so they come before the one event that sets it.
    promotion.dispatchEvent(CrossPromotion::METADATA_FAILED, {"more_games"});
    promotion.dispatchEvent(CrossPromotion::METADATA_LOADED, {"news"});
    EXPECT_FALSE(Vantrel::hasMoreGame);
    promotion.dispatchEvent(CrossPromotion::METADATA_LOADED, {"more_games"});
    EXPECT_TRUE(Vantrel::hasMoreGame);
}

TEST(OutsideServices, TheChosenSongOfTheMusicFolderPlaysOnce) {
    const TempFolder music;
    // The picture must not be offered, while the upper-case extension and the subfolder must not
    // hide a song. The list shows a and b, without folder or extension.
    for (const char* file : {"b.ogg", "album/a.MP3", "cover.png"}) music.write(file, "");
    // Declared before the game, so that it is still alive whenever the picker's callback, which
    // refers to it, can run.
    std::vector<std::string> played;
    ShellGame game({}, [&](TestGame& run) {
        run.runtime().provide<SongPicker>(std::make_shared<desktop::MusicFolderPicker>(
            music.path(), [&](const std::string& path) { played.push_back(path); }));
    });

    // Cancelling first shows that it plays nothing and that the picker opens again with the same
    // choices.
    for (const char* choice : {"Cancel", "a"}) {
        game.dispatch(Type::OPEN_MUSIC_PICKER);
        game.wait(1s);
        EXPECT_THAT(game.texts(), UnorderedElementsAre("Choose a song", "a", "b", "Cancel"));
        game.tap(choice);
    }
    EXPECT_THAT(played, ElementsAre(music / "album/a.MP3"));
    EXPECT_THAT(game.texts(), IsEmpty());
}

}  // namespace
}  // namespace test
