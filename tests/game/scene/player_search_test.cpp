/*
 * Drives the search for an opponent from the hub through the menu to the email search and the
 * friends picker, with prepared answers in place of a server. openPicker() fixes the order of
 * steps: enter the hub, publish the friends, open the menu, tap the friends option. Matches that
 * should show beside a friend are added before it is called. letters() then finds the picker's
 * index buttons by their texture, and a derived fixture repeats the layout check for every device
 * profile.
 */
#include "desktop/device_profile.h"
#include "game/scene/friends_picker.h"
#include "game/scene/match_data.h"
#include "platform/data/json.h"
#include "tests/game/scene/hub_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PlayerSearchTest : public HubFixture {
protected:
    using HubFixture::HubFixture;

    /// The friend at position 2 has the id "f2".
    void openPicker(const std::vector<std::string>& names) {
        enterHub("own");
        FriendList friends;
        for (const std::string& name : names) {
            friends.push_back(
                std::make_shared<VO_Friend>(VO_Friend{name, "f" + std::to_string(friends.size())}));
        }
        Vantrel::setProperties(FRIENDS_GROUP, friends);
        openOpponentMenu(game);
        game.tap(Language::PLAYER_SEARCH_FACEBOOK_TITLE);
    }

    std::vector<std::shared_ptr<Button>> letters() const {
        return game.findAll<Button>(
            [](Button& button) { return button.face().texture() == commonTexture("index-background"); });
    }
};

TEST_F(PlayerSearchTest, AnOptionPressedDuringTheFlyInCounts) {
    enterHub();
    game.tap(Language::MAIN_BUTTON_NEW);
    game.wait(400ms);
    // These two checks prove that the menu is still flying in. Without them the tap could land on
    // a menu at rest and the test would cover nothing.
    EXPECT_FALSE(game.shows(Language::PLAYER_SEARCH_FACEBOOK_TITLE));
    ASSERT_FALSE(game.scene()->ready);
    game.tap(Language::PLAYER_SEARCH_EMAIL_BUTTON);
    ASSERT_TRUE(game.waitForScene(SceneName::PLAYER_SEARCH));

    game.tap(Language::PLAYER_SEARCH_CONTINUE_BUTTON);
    game.settle();
    EXPECT_THAT(game.network().sent(PlayerService::SEARCH_PLAYER), IsEmpty());
    game.type(" as typed");
    game.pressKey(Key::Enter);
    game.settle();
    // The empty search sent nothing, so index 0 is the typed one, and its leading space is kept.
    EXPECT_EQ(toJson(game.network().sent(PlayerService::SEARCH_PLAYER).at(0)), R"([2," as typed","email"])");
}

TEST_F(PlayerSearchTest, ABestMatchThatComesWhileThePlayerLeavesIsDropped) {
    enterHub();
    openOpponentMenu(game);
    game.network().answer(GameService::GET_BEST_MATCH_PLAYER, VO_Player{.idx = 40});
    // The answer takes 200 ms, so it is still under way when back is tapped, and the 2 s wait
    // below outlasts it.
    game.network().latency = 200ms;
    game.tap(Language::PLAYER_SEARCH_BEST_BUTTON);
    tapButton(game, "back");
    game.wait(2s);
    EXPECT_EQ(game.sceneName(), SceneName::MAIN);
}

TEST_F(PlayerSearchTest, TheBackKeyLeadsFromASearchThroughTheMenuToTheHub) {
    enterHub();
    openOpponentMenu(game);
    game.tap(Language::PLAYER_SEARCH_EMAIL_BUTTON);
    reach(game, SceneName::PLAYER_SEARCH);
    for (const char* scene : {SceneName::PLAYER_SEARCH_MAIN, SceneName::MAIN}) {
        game.pressKey(Key::Back);
        game.wait(2s);
        EXPECT_EQ(game.sceneName(), scene);
    }
}

TEST_F(PlayerSearchTest, WithoutFriendsThePickerStaysClosed) {
    openPicker({});
    EXPECT_TRUE(game.shows(Language::ALERT_CONNECTION_ERROR));
    EXPECT_FALSE(game.find<FriendsPicker>());
    EXPECT_TRUE(game.findButton(Language::PLAYER_SEARCH_BEST_BUTTON)->enabled);
}

TEST_F(PlayerSearchTest, FriendsAreGroupedByWholeLettersAtEveryOpening) {
    // The picker is opened twice because groups that piled up would double the labels. Eleven
    // names give seven labels: anna and alex share A, яна and Яков share Я, and the empty name
    // gets an empty label. The order fits the code points: Z (U+005A), É (U+00C9), Я (U+042F).
    openPicker({"anna", "Bob", "яна", "alex", "", "Émile", "Яков", "花子", "Zoe", "Zack", "Zed"});
    tapButton(game, "back");
    game.tap(Language::PLAYER_SEARCH_FACEBOOK_TITLE);

    std::vector<std::string> labels;
    for (const auto& letter : letters()) labels.push_back(letter->text());
    EXPECT_THAT(labels, ElementsAre("", "A", "B", "Z", "É", "Я", "花"));
    // A smaller y is higher up: within a letter the friends keep the order of the list and are not
    // sorted.
    EXPECT_LT(game.find<TextField>([](TextField& text) { return text.text() == "anna"; })->stageBounds().y,
              game.find<TextField>([](TextField& text) { return text.text() == "alex"; })->stageBounds().y);

    EXPECT_FALSE(game.shows("花子"));
    game.tap(letters().back());
    game.wait(50ms);
    EXPECT_TRUE(game.shows("花子"));
}

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    names.reserve(desktop::deviceProfiles().size());
    for (const desktop::DeviceProfile& profile : desktop::deviceProfiles()) names.emplace_back(profile.name);
    return names;
}

class FriendLetters : public PlayerSearchTest, public testing::WithParamInterface<std::string> {
protected:
    // GetParam() is static and set before the fixture is built, so it can already be read while
    // the base class is being initialised.
    FriendLetters() : PlayerSearchTest({.device = GetParam()}) {}
};

TEST_P(FriendLetters, AreTallEnoughForAFingerAndKeepASmallGapFromTheFriendsAndOffTheSeparators) {
    constexpr double MM_PER_INCH = 25.4;
    constexpr double FINGER_MM = 7;
    constexpr double FEWEST_POINTS = 2;
    constexpr double MOST_POINTS = 4;
    const double dpi = desktop::findDeviceProfile(GetParam()).dpi;
    openPicker({"anna", "Bob", "Zoe"});
    const auto pictures = game.findAll<FBLoaderImage>();
    const auto separators = game.findAll<Image>(
        [](Image& image) { return image.texture() == commonTexture("item-renderer-line"); });
    // Exact counts come first, since the loops below would pass without a single check if nothing
    // were found.
    ASSERT_THAT(pictures, SizeIs(3));
    ASSERT_THAT(separators, SizeIs(3));
    ASSERT_THAT(letters(), SizeIs(3));
    for (const auto& letter : letters()) {
        const Rect pixels = letter->stage()->toDevice().mapBounds(letter->stageBounds());
        // Height in pixels becomes millimetres: at 254 dpi, 70 pixels are 70 / 254 * 25.4 = 7 mm
        // and just pass.
        EXPECT_GE(pixels.height / dpi * MM_PER_INCH, FINGER_MM) << letter->text();
        const double gap = (pictures.front()->stageBounds().x - letter->stageBounds().right()) / points(1);
        EXPECT_THAT(gap, testing::AllOf(testing::Ge(FEWEST_POINTS), testing::Le(MOST_POINTS)))
            << letter->text();
        for (const auto& separator : separators) {
            EXPECT_TRUE(letter->stageBounds().intersected(separator->stageBounds()).empty())
                << letter->text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FriendLetters, testing::ValuesIn(deviceNames()),
                         [](const testing::TestParamInfo<std::string>& device) {
                             std::string name = device.param;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must stay unique after the replacement.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(PlayerSearchTest, AFriendIsNudgedOnceAndARunningMatchIsTakenUp) {
    addMatch(0, MatchStatus::EXPIRED);
    addMatch(1, MatchStatus::REMATCH);
    openPicker({"Late", "Rival"});
    game.tap(Language::NUDGE);
    game.tap(Language::WAIT);
    game.settle();
    // After the nudge the button reads WAIT, and tapping that must not send a second notice.
    EXPECT_THAT(game.network().sent(GameService::NOTIFY_MATCH), SizeIs(1));

    game.tap(Language::REMATCH);
    ASSERT_TRUE(game.waitForScene(SceneName::MAIN_MULTI));
    EXPECT_EQ(game.scene()->dataAs<LobbyData>().match->idx, 101);
}

}  // namespace
}  // namespace test
