/*
 * Checks the rows of the store and the lobby, the star rating and the level-complete dialog by
 * what stands on the game's stage. The fixture hides the current scene and adds its rows beside
 * it, so the texts and pictures found belong to the test. fill() hands over the data and validates
 * at once, so a row can be measured without waiting for a frame. Filling the same row again shows
 * whether anything of the last item remains. The dialog test does without the fixture and runs a
 * game of its own.
 */
#include <gmock/gmock.h>

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/alert_game_complete.h"
#include "game/ui/renderer/iap_item_renderer.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "game/ui/theme.h"
#include "tests/support/game/arcade_steps.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// The game, with nothing on its stage but what a test adds.
class PackageRows : public testing::Test {
protected:
    PackageRows() { game.scene()->visible = false; }

    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments... arguments) {
        return game.app().sceneContainer->add<T>(arguments...);
    }

    static void fill(PuzzlePackageRenderer& row, StoreRow item) {
        row.setData(std::make_shared<StoreRow>(std::move(item)));
        row.validate();
    }

    std::vector<std::shared_ptr<Image>> pictures(std::string_view name) const {
        return game.findAll<Image>([&](Image& image) { return image.texture() == commonTexture(name); });
    }

    std::shared_ptr<TextField> label(const std::string& text) const {
        return game.find<TextField>([&](TextField& field) { return field.text() == text; });
    }

    TestGame game;
};

TEST_F(PackageRows, EachStepOfDifficultyLightsHalfAStar) {
    // A half picture counts one half: two full ones and one half are 2 + 1 / 2.0 = 2.5 stars.
    const auto lit = [&] { return pictures("rating-full").size() + pictures("rating-half").size() / 2.0; };
    const auto rating = add<ol::Rating>();
    // Levels count from 0, so the stars are (value + 1) / 2: 0 gives 0.5, 4 gives 2.5 and 9 gives
    // 5. A 10 stays at 5, while NAN and -1 light nothing.
    for (const auto& [value, stars] :
         {std::pair{10.0, 5.0}, {0, 0.5}, {9, 5}, {NAN, 0}, {4, 2.5}, {1, 1}, {-1, 0}}) {
        rating->setValue(value);
        EXPECT_EQ(lit(), stars) << value;
    }
    // The first rating was left at -1 and adds nothing to lit(), so the 3 stars are this one's
    // alone, half of the 6 passed to it.
    add<ol::Rating>(20, 6)->setValue(10);
    EXPECT_EQ(lit(), 3);
}

TEST_F(PackageRows, AReusedRowKeepsNothingOfItsLastItem) {
    const auto row = add<StorePuzzlePackageRenderer>();
    fill(*row,
         std::make_shared<Package>(Package{
             .title = "Fourteen signs", .desc = "Hard", .level = 9, .cost = 75, .bridge = 2, .branch = 1}));
    EXPECT_THAT(game.texts(), ElementsAre("Fourteen signs", "Hard", "75"));
    EXPECT_EQ(label("Fourteen signs")->fontSize, 10);
    EXPECT_TRUE(pictures("package-icon-block").empty());
    EXPECT_LT(pictures("package-icon-bridge").at(0)->x, pictures("package-icon-branch").at(0)->x);
    EXPECT_GE(label("Hard")->x, pictures("package-icon-branch").at(0)->right());

    // With no items owned, the row's last text is a count of 0.
    Config::ACCOUNT_ITEMS->clear();
    fill(*row, PowerUpRow{.id = PowerUp::HINTS, .icon = "icon-powerup-hints", .cost = 400});
    EXPECT_THAT(game.texts(), ElementsAre("Hints", "Buy 5 powerups", "400", "0"));
    EXPECT_EQ(label("Hints")->fontSize, 16);
    EXPECT_GE(label("Hints")->x, pictures("icon-powerup-hints").at(0)->right());
    EXPECT_TRUE(pictures("package-icon-bridge").empty() && pictures("rating-full").empty());

    // The length of a title is counted in characters, not in bytes.
    fill(*row, std::make_shared<Package>(Package{.title = "Шестиугольник"}));
    // These 13 characters take 26 bytes and keep size 16, while the 14 of the first title brought
    // it down to 10.
    EXPECT_EQ(label("Шестиугольник")->fontSize, 16);
    EXPECT_EQ(pictures("rating-empty").size(), 5U);
    EXPECT_TRUE(pictures("icon-powerup-hints").empty());
}

TEST_F(PackageRows, TheLobbyRowTellsWhatARoundEarns) {
    fill(*add<MultiPuzzlePackageRenderer>(), std::make_shared<Package>(Package{.level = 3}));
    EXPECT_THAT(game.texts(), IsSupersetOf({"Play", "Earn 20 RINGS"}));
}

TEST_F(PackageRows, AFreeCoinTitleStandsClearOfTheIconAndTheButtonInEveryLanguage) {
    const auto row = add<IAPItemRenderer>();
    const auto button =
        game.find<GeneralButton>([&](GeneralButton& found) { return found.parent() == row.get(); });
    for (const LanguageRow& language : Language::SUPPORT_LANGUAGE) {
        // The language is changed first, because both the row and the lookup of its label below
        // take the title from the current texts.
        game.dispatch(VantrelEventType::CHANGE_LANGUAGE, language);
        for (const char* id : {FreeCoinRow::VIDEO, FreeCoinRow::OFFER}) {
            row->setData(std::make_shared<FreeCoinRow>(FreeCoinRow{.id = id, .icon = "icon-store-free"}));
            row->validate();
            const auto title = label(Language::IAP_TITLE.at(id));
            const Rect text = title->textBounds();
            // text.x is added because the letters may begin well inside their field, whose empty
            // margin would otherwise be measured too.
            EXPECT_GT(title->x + text.x, pictures("icon-store-free").at(0)->right())
                << language.language << id;
            EXPECT_LT(title->x + text.right(), button->x) << language.language << id;
        }
    }
}

TEST(LevelCompleteDialog, ReportsTheLastPressOnceWhenItIsClosedFromOutside) {
    using Choice = AlertGameComplete::Choice;
    TestGame game;
    std::vector<Choice> choices;
    const auto open = [&] {
        AlertGameComplete::open("", "", {}, [&](Choice choice) { choices.push_back(choice); });
    };

    Config::STANDALONE = false;
    open();
    game.wait(1s);
    tapButton(game, "green");
    EXPECT_TRUE(game.find<AlertGameComplete>());
    AlertGameComplete::close(false);
    open();
    AlertGameComplete::close();
    AlertGameComplete::close();
    // Three closings give two reports: MoreGames for the press in the first dialog and None for
    // the second, which must not inherit that press. Closing once more with no dialog open adds
    // nothing.
    EXPECT_THAT(choices, ElementsAre(Choice::MoreGames, Choice::None));
}

}  // namespace
}  // namespace test
