/*
 * Opens the daily bonus and the weekly tournament overlays with hand-made data and checks what
 * they show. The bonus tests step through its timed show and compare tile icons, texts and
 * positions at given moments. The tournament test opens the overlay by event and leaves it in
 * three ways, each of which must clear a static flag.
 */
#include <gmock/gmock.h>

#include "game/config/scene_names.h"
#include "game/events/overlay_data.h"
#include "game/ui/daily_bonus_icon.h"
#include "game/ui/theme.h"
#include "tests/support/game/test_game.h"

namespace test {
namespace {

using namespace testing;

void showBonus(TestGame& game, int day, int credit) {
    const auto data = std::make_shared<DailyBonusData>();
    data->daily_bonus = day;
    data->credit = credit;
    game.app().sceneController()->showOverlayScene(SceneName::DAILY_BONUS, data);
}

/// The last word of each tile's icon.
std::string tileStates(const TestGame& game) {
    std::string states;
    for (const auto& tile : game.findAll<DailyBonusIcon>()) {
        const auto icon = std::dynamic_pointer_cast<Image>(tile->children().front());
        for (const std::string state : {"valid", "notvalid", "visit", "wait"}) {
            // Tiles are told apart by comparing textures, since the state is not readable as text.
            // Each match adds a trailing space, which the expected strings have too.
            if (icon->texture() == commonTexture("icon-dailybonus-" + state)) states += state + " ";
        }
    }
    return states;
}

TEST(DailyBonus, TheTilesShowHowFarTheRunHasCome) {
    // The current day's tile is "valid" with a credit and "notvalid" without. Day 6 lies past the
    // five tiles, so all count as visited, and day 0 comes before the first, so all wait.
    const std::tuple<int, int, const char*> cases[] = {{3, 30, "visit visit valid wait wait "},
                                                       {2, 0, "visit notvalid wait wait wait "},
                                                       {6, 15, "visit visit visit visit visit "},
                                                       {0, 15, "wait wait wait wait wait "}};
    TestGame game;
    for (const auto& [day, credit, states] : cases) {
        showBonus(game, day, credit);
        // With a credit the show runs a second longer. Checking ready before and after the next
        // 200 ms pins its end to that window.
        game.wait(credit > 0 ? 3400ms : 2400ms);
        EXPECT_FALSE(game.overlay()->ready);
        game.wait(200ms);
        EXPECT_TRUE(game.overlay()->ready);

        EXPECT_EQ(tileStates(game), states);
        EXPECT_THAT(game.texts(), IsSupersetOf({"40 RINGS", "100 RINGS", "Day 5"}));
        EXPECT_EQ(game.shows("You earned") && game.shows(std::to_string(credit)), credit > 0);
    }
}

TEST(DailyBonus, ALayoutDuringTheShowBringsNothingOnEarly) {
    TestGame game;
    showBonus(game, 3, 30);
    game.wait(500ms);
    // A layout places the children anew, and must not put those that have yet to come in at their
    // final places.
    game.overlay()->layout();
    game.wait(100ms);

    for (const DisplayObjectPtr& child : game.overlay()->children()) {
        const auto text = std::dynamic_pointer_cast<TextField>(child);
        const bool standsStill =
            std::dynamic_pointer_cast<Image>(child) || (text && text->text() == "Daily Bonus");
        const bool inSight =
            child->alpha > 0 && child->right() > 0 && child->y < game.overlay()->stageHeight();
        // Works in both directions: images and the title must be visible by now, and everything
        // else must still be transparent, left of the stage or below it.
        EXPECT_EQ(inSight, standsStill);
    }
}

TEST(Tournament, ShowsTheWeekAndClearsItsFlagHoweverItGoes) {
    TestGame game;
    const Callback exits[] = {[&] { game.tap("Continue"); }, [&] { game.pressKey(Key::Back); },
                              [&] { game.dispatch(VantrelEventType::OPEN_SETTING); }};
    for (const Callback& leave : exits) {
        const auto reply = std::make_shared<MatchListReply>();
        // Only two fields are set. The losses shown below are therefore 0, and not 12 - 7 = 5.
        reply->stat = VO_Stat{.weekly_matches = 12, .weekly_win = 7};
        reply->weekly_tourenment = true;
        // The event is the daily bonus's own; the flag in the reply makes the tournament open.
        game.dispatch(VantrelEventType::OPEN_DAILY_BONUS, reply);
        ASSERT_TRUE(game.waitForOverlay(SceneName::TOURNAMENT));
        EXPECT_THAT(game.texts(), ElementsAre("Continue", "Weekly Tournament", "Results",
                                              "Matches Played:\n12", "You Won", "7", "You Lost", "0"));
        leave();
        // Only the name is compared, as an exit may bring up another overlay.
        EXPECT_NE(game.overlayName(), SceneName::TOURNAMENT);
        EXPECT_FALSE(Vantrel::inWeeklyTournament);
    }
}

}  // namespace
}  // namespace test
