#include <gmock/gmock.h>

#include "desktop/services/sample_offers.h"
#include "framework/extensions/sound_manager.h"
#include "framework/services/account_service.h"
#include "framework/services/player_service.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/scene/setting.h"
#include "game/scene/store.h"
#include "game/ui/activity_indicator.h"
#include "game/ui/alert.h"
#include "game/ui/help_item.h"
#include "platform/controls/page_indicator.h"
#include "tests/support/game/arcade_steps.h"

namespace test {
namespace {

using namespace testing;

/// Taps a caption that opens the overlay.
void open(TestGame& game, const std::string& caption, const std::string& overlay) {
    game.tap(caption);
    // Throws instead of asserting, because a failed ASSERT would leave this helper alone and let
    // the test go on without its overlay.
    if (!game.waitForOverlay(overlay)) throw std::runtime_error("The overlay did not open: " + overlay);
    game.wait(1s);
}

void openStore(TestGame& game) {
    open(game, Language::STORE_TITLE, SceneName::STORE);
}

void openSettings(TestGame& game) {
    open(game, Language::SETTING_TITLE, SceneName::SETTING);
}

// Handed to TestGame's constructor by the tests that begin with internet. Besides the connection,
// it has the session start answered; a test that needs another reply, such as one to BUY_ITEM,
// adds it itself.
void connect(TestGame& game) {
    game.network().reachable = true;
    game.network().answer(PlayerService::START_SESSION, true);
}

// The figure is animated, so a second has to pass before the text is the final one. With an
// overlay open this reads the overlay's balance, and after closing it that of the scene below.
std::string shownBalance(TestGame& game) {
    game.wait(1s);
    return game.find<AnimatedTextField>()->text();
}

/// The visible child of that type in the settings row `id`.
template <class Child>
std::shared_ptr<Child> inSettingsRow(const TestGame& game, const std::string& id) {
    return game.find<Child>([&](Child& child) {
        // Looks at the direct parent alone. For a child outside the settings rows the cast gives
        // null, and the check ends before data() is called.
        const auto* row = dynamic_cast<SettingItemRenderer*>(child.parent());
        return row && row->data()->id == id;
    });
}

void pressSettingsButton(TestGame& game, const std::string& id) {
    game.tap(inSettingsRow<CustomButton>(game, id));
    game.wait(1s);
}

TEST(ArcadeJourney, TheStoreSellsOfflineWhatTheRingsCanPayFor) {
    TestGame game;
    // Comes on top of the 100 that a new device has, which makes the 460 below. The hints then
    // take 400 and leave 60, and the package "pocket" takes 50 and leaves 10.
    game.app().updateCredits(360);
    enterArcade(game);
    openStore(game);
    EXPECT_EQ(shownBalance(game), "460");

    game.tap(findPackageButton(game, PowerUp::HINTS));
    EXPECT_EQ(shownBalance(game), "60");
    EXPECT_TRUE(game.findButton("10"));

    const auto list = game.find<List<StorePuzzlePackageRenderer>>();
    // The number of rows before a purchase: a refused one must leave it as it is, and a successful
    // one must take away exactly the row that was sold.
    const std::size_t rows = list->dataProvider().size();
    game.tap(findPackageButton(game, "footbridges"));
    EXPECT_THAT(game.texts(), IsSupersetOf({"Not enough RINGS", "Earn more RINGS or buy more from store."}));
    game.tap("OK");
    EXPECT_EQ(shownBalance(game), "60");
    EXPECT_THAT(list->dataProvider(), SizeIs(rows));

    // A list scrolled away from its top shows whether the removal of the sold row keeps the
    // player's place.
    constexpr double POSITION = 40;
    list->scrollToPosition(POSITION);
    game.wait(100ms);
    game.tap(findPackageButton(game, "pocket"));
    EXPECT_EQ(shownBalance(game), "10");
    EXPECT_THAT(list->dataProvider(), SizeIs(rows - 1));
    EXPECT_EQ(list->scrollPosition(), POSITION);

    // Back in the arcade, the scene below has to know of the purchase too: it shows the same
    // balance, and the package can be played.
    tapButton(game, "back");
    EXPECT_EQ(shownBalance(game), "10");
    EXPECT_EQ(findPackageButton(game, "pocket")->text(), "Play");
}

TEST(ArcadeJourney, TheCreditsTabComesAndGoesWithTheInternet) {
    TestGame game({}, connect);
    enterArcade(game);
    openStore(game);
    EXPECT_TRUE(game.shows("Watch"));
    // Noted while the tab is there, since it cannot be found by its caption once it is gone. A tap
    // on the same spot offline must then leave the hints on show.
    const Point creditsTab = game.find<TextField>([](TextField& text) { return text.text() == "Buy RINGS"; })
                                 ->stageBounds()
                                 .center();

    game.network().reachable = false;
    ASSERT_TRUE(game.waitUntil([&] { return !game.shows("Buy RINGS"); }));
    game.tap(creditsTab);
    EXPECT_THAT(game.texts(), AllOf(Contains("Hints"), Not(Contains("Watch"))));

    game.network().reachable = true;
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Buy RINGS"); }));
    // The tab returns without being chosen, so the player stays with the hints until it is tapped.
    EXPECT_FALSE(game.shows("Watch"));
    game.tap(creditsTab);
    game.wait(100ms);
    EXPECT_THAT(game.texts(), AllOf(Contains("Watch"), Not(Contains("Hints"))));
}

TEST(ArcadeJourney, RingsAreEarnedByAVideoAndByAnOffer) {
    TestGame game({}, connect);
    enterArcade(game);
    // The offer wall pays only on a device on which somebody has logged in.
    CoreApplication::setProperties(PLAYER_GROUP, VO_Player{.idx = 7});
    openStore(game);
    // The balance expected so far, raised by each reward in turn, so that the second check also
    // fails if the first reward was lost.
    int rings = Config::DEFAULT_CREDITS;

    game.tap("Watch");
    game.tap("Start");
    game.wait(6s);
    rings += desktop::SampleVideo::REWARD_AMOUNT;
    EXPECT_EQ(shownBalance(game), std::to_string(rings));
    EXPECT_FALSE(game.find<Alert>());

    game.tap("See Offers");
    game.tap("Complete");
    rings += desktop::SampleOfferWall::REWARD_AMOUNT;
    EXPECT_EQ(shownBalance(game), std::to_string(rings));
    EXPECT_FALSE(game.find<ActivityIndicator>());
    // The list has to be back at full strength once the offer is done, with no activity indicator
    // left over.
    EXPECT_EQ(game.find<ListBase>()->alpha, 1);
}

TEST(ArcadeJourney, APendingPurchaseBlocksTheStoreAndMayOutlastIt) {
    // Without a grant no answer to BUY_ITEM is set, so the balance stays at 100 and the price at
    // 50. With one, the reply brings a balance of 50 and one "pocket", which the arcade then shows
    // as playable.
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        TestGame game({}, connect);
        enterArcade(game);
        // With a player who is online the purchase goes to the server as BUY_ITEM, instead of
        // being settled on the device as in the offline test.
        OnlineGameApplication::connectionStatus = ConnectionStatus::ONLINE;
        OnlineGameApplication::player = std::make_shared<VO_Player>(VO_Player{.idx = 1});
        // Long enough for the taps and the Back key below to come before the reply, and short
        // enough for the wait of ten seconds to outlast it.
        game.network().latency = 3s;
        if (granted) {
            game.network().answer(AccountService::BUY_ITEM,
                                  BuyItemReply{std::make_shared<VO_Account>(VO_Account{.credit = 50}),
                                               ItemCounts{{"pocket", 1}}});
        }

        openStore(game);
        game.tap("Buy Packages");
        game.wait(100ms);
        const auto price = findPackageButton(game, "pocket");
        game.tap(price);
        // The second tap falls into the time of the first request, and must not send another: one
        // BUY_ITEM is counted at the end.
        game.tap(price);
        game.tap("Buy RINGS");
        game.wait(100ms);
        // The tabs can still be changed during the purchase, but the video does not open.
        game.tap("Watch");
        EXPECT_FALSE(game.shows("Start"));

        // Closes the store with the reply outstanding. Whatever comes of it must neither reopen an
        // overlay nor raise an alert, yet a granted purchase still has to reach the scene below.
        game.pressKey(Key::Back);
        game.wait(10s);
        EXPECT_THAT(game.network().sent(AccountService::BUY_ITEM), SizeIs(1));
        EXPECT_EQ(game.overlayName(), "");
        EXPECT_FALSE(game.find<Alert>());
        EXPECT_EQ(shownBalance(game), granted ? "50" : "100");
        EXPECT_EQ(findPackageButton(game, "pocket")->text(), granted ? "Play" : "50");
    }
}

TEST(ArcadeJourney, TheSoundSwitchOutlastsARestart) {
    const TempFolder folder;
    // The values name the state at the start of each run. Both switches are on at first, and each
    // run flips them, so the next one must find the opposite: on, off, on. This covers saving in
    // both directions.
    for (const bool wasOn : {true, false, true}) {
        TestGame game({.dataFolder = folder.path()});
        enterArcade(game);
        openSettings(game);
        const auto sound = inSettingsRow<Check>(game, "sound_enabled");
        EXPECT_EQ(sound->isSelected(), wasOn);
        EXPECT_EQ(SoundManager::soundEnabled(), wasOn);

        game.tap(sound);
        EXPECT_EQ(SoundManager::soundEnabled(), !wasOn);
        const auto notify = inSettingsRow<Check>(game, "notify_enabled");
        EXPECT_EQ(notify->isSelected(), wasOn);
        game.tap(notify);
        // The notification switch was flipped last, and must not have touched the sound.
        EXPECT_EQ(SoundManager::soundEnabled(), !wasOn);
    }
}

TEST(ArcadeJourney, APickedLanguageReachesTheSettingsAtOnceAndIsMarkedAfterARestart) {
    const TempFolder folder;
    {
        TestGame game({.dataFolder = folder.path()});
        enterArcade(game);
        openSettings(game);
        pressSettingsButton(game, "language");
        // English is already in use, so picking it changes nothing and the picker stays open until
        // it is closed by hand.
        game.tap("English");
        EXPECT_TRUE(game.find<LanguagePicker>());
        tapButton(game, "back");
        EXPECT_FALSE(game.find<LanguagePicker>());

        pressSettingsButton(game, "language");
        game.tap("Dutch");
        game.wait(50ms);
        EXPECT_FALSE(game.find<LanguagePicker>());
        ASSERT_EQ(CoreApplication::language, "nl");
        // These texts are read after the switch and so are the Dutch ones. A settings row that
        // kept its old caption would not match. The dash stands where no player is logged in.
        EXPECT_THAT(game.texts(), IsSupersetOf({Language::SETTING_TITLE, Language::SETTING_CHECK_SOUND,
                                                Language::SETTING_BUTTON_RATE, std::string("Dutch"),
                                                Language::SETTING_USERNAME + " : -"}));

        pressSettingsButton(game, "language");
        // The red button marks the language in use; the others can still be picked.
        EXPECT_EQ(buttonOfType(game, "red")->text(), "Dutch");
        EXPECT_TRUE(game.findButton("English")->touchable);
    }
    TestGame game({.dataFolder = folder.path()});
    enterArcade(game);
    openSettings(game);
    pressSettingsButton(game, "language");
    EXPECT_EQ(buttonOfType(game, "red")->text(), "Dutch");
    // The picker opens scrolled five rows down, instead of at its top, to bring the marked
    // language into view.
    EXPECT_EQ(game.find<ListBase>()->scrollPosition(), 5 * Config::CELL_HEIGHT);
}

TEST(ArcadeJourney, TheSettingsOfferOnlyWhatTheDeviceAndThePlayerCanUse) {
    struct Case {
        const char* device;
        std::optional<VO_Player> player;
        // The ids of rows that must not be offered, in the order of SETTINGS_ARRAY, as the two
        // lists are compared element by element.
        std::vector<std::string> missing;
    };
    const Case cases[] = {{"android-phone", {}, {"avator"}},
                          {"kindle", {}, {"music", "avator"}},
                          {"kindle", VO_Player{.fb_id = "1", .email = "ann@example.org"}, {"music"}},
                          {"iphone", VO_Player{.fb_id = "1"}, {"avator"}}};
    for (const Case& each : cases) {
        TestGame game({.device = each.device});
        enterArcade(game);
        Config::STANDALONE = !each.player;
        if (each.player) OnlineGameApplication::player = std::make_shared<VO_Player>(*each.player);
        openSettings(game);

        // Starts with all known ids and strikes out those in the list. The list's data is used and
        // not its visible rows, so a row scrolled out of sight counts as offered.
        std::vector<std::string> missing;
        for (const SettingRow& row : Config::SETTINGS_ARRAY) missing.push_back(row.id);
        for (const auto& row : game.find<List<SettingItemRenderer>>()->dataProvider()) {
            std::erase(missing, row->id);
        }
        EXPECT_EQ(missing, each.missing) << each.device;
    }
}

TEST(ArcadeJourney, EveryButtonOfTheSettingsLeadsSomewhere) {
    TestGame game;
    enterArcade(game);
    // The "avator" row is left out in standalone mode, as the cases above show, so this has to be
    // set before the settings build their list.
    Config::STANDALONE = false;
    Config::AVATAR_LINK = "https://avatars.example.org/";
    openSettings(game);

    pressSettingsButton(game, "avator");
    EXPECT_THAT(game.openedLinks(), ElementsAre(Config::AVATAR_LINK));
    for (const auto& [id, title] : {std::pair{"music", "Choose a song"}, {"rate", "Enjoying Vantrel?"}}) {
        pressSettingsButton(game, id);
        EXPECT_THAT(game.texts(), Contains(title));
        // Closes what the button opened and leaves the settings there for the next button.
        game.pressKey(Key::Back);
    }

    pressSettingsButton(game, "help");
    ASSERT_TRUE(game.waitForOverlay(SceneName::TUTORIAL));
    game.tap("SKIP");
    // Skipping the tutorial leads back to the arcade itself, not to the settings from which it was
    // opened.
    EXPECT_EQ(game.overlayName(), "");
    EXPECT_TRUE(game.shows("Arcade Mode"));
}

TEST(ArcadeJourney, TheTutorialTurnsThroughFourPagesAndOpensOnTheFirstAgain) {
    TestGame game;
    enterArcade(game);
    open(game, "Help", SceneName::TUTORIAL);
    const auto dots = game.find<PageIndicator>();
    // The resting place of a page, noted before the first swipe. It gives the swipes their start
    // and end, and every later page has to come to rest at the same x.
    const Rect page = game.find<HelpItem>()->stageBounds();
    EXPECT_EQ(dots->pageCount, 4);

    // The page index after each swipe, starting from 0. The fourth swipe begins on the last page,
    // so it has to stay at 3.
    for (const int expected : {1, 2, 3, 3}) {
        const int before = dots->selectedIndex;
        game.swipe({page.right() - 20, page.center().y}, {page.x + 60, page.center().y});
        // The dot does not move on the moment the finger lifts, but once the page has finished its
        // slide.
        EXPECT_EQ(dots->selectedIndex, before);
        game.wait(2s);
        EXPECT_EQ(dots->selectedIndex, expected);
        // An exact list: with the neighbouring pages out of view, no other page's text may be
        // among those shown.
        EXPECT_THAT(game.texts(), ElementsAre("Help", Language::TUTORIAL_TEXT[expected], "SKIP"));
        EXPECT_EQ(game.find<HelpItem>()->stageBounds().x, page.x);
    }

    game.tap("SKIP");
    open(game, "Help", SceneName::TUTORIAL);
    EXPECT_TRUE(game.shows(Language::TUTORIAL_TEXT[0]));
}

}  // namespace
}  // namespace test
