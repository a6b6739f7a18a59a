/*
 * Checks the menu's ring counter, captions and requests. The fixture sets the captions and the
 * account before its first update(true), because the update is what takes them over, and a balance
 * changed later stays unseen until the next one. The buttons report a tap as an event, which the
 * tests hear on root.
 */
#include "game/ui/menu.h"

#include "framework/app/online_game_application.h"
#include "game/config/language.h"
#include "game/events/vantrel_event_type.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class MenuTest : public WidgetTest {
protected:
    MenuTest() {
        Language::STORE_TITLE = "Shop";
        Language::FREE = "FREE";
        Language::SETTING_TITLE = "Settings";
        Language::TUTORIAL_TITLE = "Help";
        OnlineGameApplication::account = std::make_shared<VO_Account>(VO_Account{.credit = 1234567.9});
        menu->update(true);
        root.addChild(menu);
    }

    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
};

TEST_F(MenuTest, CountsUpToTheBalanceAndFollowsItOnlyWhenUpdated) {
    EXPECT_THAT(stage.texts(), ElementsAre("0", "Shop", "FREE", "Settings"));
    EXPECT_EQ(menu->height(), 2 + 40 + 2);
    // The balance drops to 5 before the count has run, yet the counter ends at the one taken over
    // by the update. The fraction of 1234567.9 is cut, not rounded up.
    OnlineGameApplication::account->credit = 5;
    stage.wait(600ms);
    EXPECT_TRUE(stage.shows("1,234,567"));

    Language::TUTORIAL_TITLE = "Hilfe";
    menu->update(true);
    stage.wait(600ms);
    EXPECT_THAT(stage.texts(), ElementsAre("5", "Shop", "FREE", "Settings", "Hilfe"));
}

TEST_F(MenuTest, ItsButtonsAskTheApplicationButFreeRingsNeedTheInternet) {
    std::vector<std::string_view> requests;
    const auto record = [&](const EventBase& event) { requests.push_back(event.type); };
    root.listen(root, VantrelEventType::OPEN_STORE, record);
    root.listen(root, VantrelEventType::OPEN_FREE, record);
    root.listen(root, VantrelEventType::OPEN_SETTING, record);
    root.listen(root, VantrelEventType::OPEN_TUTORIAL, record);

    // The help caption is absent after the fixture's update and comes with this one, so the loop
    // can tap it.
    menu->update(true);
    for (const char* caption : {"Help", "Shop", "FREE", "Settings"}) stage.tap(caption);
    // Four taps give three requests, since the one for free rings is held back.
    EXPECT_THAT(requests, ElementsAre("openTutorial", "openStore", "openSetting"));
}

TEST_F(MenuTest, ALongCaptionKeepsAMarginFromTheEdgeAndFromItsNeighbour) {
    Language::SETTING_TITLE = "Einstellungen";
    Language::STORE_TITLE = "Магазин";
    menu->update(true);
    // Filled from left to right, because the last loop compares each caption with the one before
    // it.
    std::vector<Rect> captions;
    for (const char* caption : {"Help", "Магазин", "FREE", "Einstellungen"}) {
        const auto field = stage.find<TextField>([&](TextField& found) { return found.text() == caption; });
        const Rect letters = field->textBounds();
        // Two corners are mapped to stage coordinates, so that letters from different fields can
        // be compared.
        const Point from = field->localToGlobal({letters.x, letters.y});
        const Point to = field->localToGlobal({letters.right(), letters.bottom()});
        captions.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
    }
    EXPECT_LE(captions.back().right(), root.stage()->stageWidth - 8);
    for (std::size_t i = 1; i < captions.size(); ++i)
        EXPECT_GE(captions[i].x - captions[i - 1].right(), 5.9) << i;
}

}  // namespace
}  // namespace test
