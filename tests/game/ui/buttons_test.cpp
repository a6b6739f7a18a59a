/*
 * Checks the game's buttons on a test stage: how type, caption and icon shape the label, which
 * ones click and when a press counts. The layout tests measure the letters themselves, not the
 * field around them, by mapping textBounds() through the transform into the button's own
 * coordinates, where icon, caption and width can be compared with them. For the sound test a
 * playback that merely counts takes the place of a real one.
 */
#include "framework/extensions/sound_manager.h"
#include "game/ui/main_button.h"
#include "game/ui/power_up_button.h"
#include "platform/services/sound_playback.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class CountingPlayback final : public SoundPlayback {
public:
    Sound load(std::string_view) override { return Sound{1}; }
    // The count doubles as the channel number, so each play gets a different one, starting at 1.
    SoundChannel play(Sound, int) override { return SoundChannel{++plays}; }
    void stop(SoundChannel) override {}

    std::uint32_t plays = 0;
};

TEST_F(WidgetTest, ATypeSetsThePictureAndTheLabelColourAndKeepsTheText) {
    const auto button = root.add<GeneralButton>("Play", "small-blue");
    EXPECT_EQ(button->label().color, 0x3DAAD9U);
    button->label().fontSize = 13;

    button->setType("small-buy");
    EXPECT_EQ(button->face().texture(), commonTexture("button-small-buy"));
    EXPECT_EQ(button->label().color, WHITE);
    // The size set by hand survives the new type, though colour and picture change.
    EXPECT_EQ(button->label().fontSize, 13);
    EXPECT_EQ(button->text(), "Play");
}

TEST_F(TabletWidgetTest, ACaptionLiftsTheLabelByTenUnitsHoweverOftenItIsSet) {
    const auto button = root.add<CustomButton>("Play");
    button->setTitleText("Play online");
    button->setTitleText("Play online with your friends");
    // The second caption must not lift the label again, which would leave a height of 98 instead
    // of 108.
    EXPECT_EQ(button->textBounds(), (Rect{0, 0, 420, 108}));
    EXPECT_EQ(button->title->fontSize, 18);

    button->setType("item-play");
    EXPECT_EQ(button->textBounds(), (Rect{0, 0, 160, 70}));
    // The label's 70 plus the ten units it was lifted give 80, where the caption ends.
    EXPECT_DOUBLE_EQ(button->title->bottom(), 80);

    button->setTitleText("");
    EXPECT_EQ(button->textBounds(), button->localBounds());
}

TEST_F(WidgetTest, ALongLabelKeepsClearOfTheIconAndTheEdge) {
    // Underscores leave no space to wrap at, so the text stays one long word.
    const auto button = root.add<CustomButton>("Mit_deinem_Konto_anmelden", "default", "facebook-icon");
    const auto icon = stage.find<Image>();
    const Rect letters = button->label().transform().mapBounds(button->label().textBounds());
    EXPECT_EQ(icon->texture(), commonTexture("facebook-icon"));
    EXPECT_GE(letters.x, icon->right());
    EXPECT_LT(letters.right(), button->width());
}

TEST_F(WidgetTest, ALongCaptionKeepsClearOfTheRoundedEndsOfItsPlate) {
    const auto button = root.add<CustomButton>("Spielen", "item-play");
    button->setTitleText("Verdiene 20 RINGE");
    const Rect letters = button->title->transform().mapBounds(button->title->textBounds());
    EXPECT_GE(letters.x, 7);
    EXPECT_LE(letters.right(), button->width() - 7);
}

TEST_F(WidgetTest, TwoLinesOverACaptionSitEvenlyBetweenTheTopAndTheCaption) {
    /// Of a stage unit; the plate begins a little above the caption.
    constexpr double UNEVEN = 1.5;
    for (const char* text : {"アーケード\nモードで遊ぶ", "    Logga in\n    med Facebook", "Two\nlines"}) {
        const auto button = root.add<CustomButton>(text, "red");
        button->label().fontSize = 15;
        button->setTitleText("Over 10,000 Levels");
        const Rect letters = button->label().transform().mapBounds(button->label().textBounds());
        const double above = letters.y;
        const double below = button->title->y - letters.bottom();
        EXPECT_GT(above, 0) << text;
        EXPECT_GT(below, 0) << text;
        // 6 units above and 7 below pass, 6 and 8 do not.
        EXPECT_NEAR(above, below, UNEVEN) << text;
        // Evenness must not be bought with tiny letters: 15 * 0.7 allows no less than 10.5.
        EXPECT_GE(button->label().layout().fontSize, 15 * 0.7) << text;
    }
}

TEST_F(WidgetTest, OnlyTheTextButtonsClick) {
    const auto playback = std::make_shared<CountingPlayback>();
    // Provided before the preload, so that no other playback is asked for the sound.
    stage.runtime().provide<SoundPlayback>(playback);
    SoundManager::preloadSound(SoundManager::Index{{"Button", "button.wav"}});

    stage.tap(root.add<MainButton>("main-help"));
    EXPECT_EQ(playback->plays, 0U);
    stage.tap(root.add<CustomButton>());
    EXPECT_EQ(playback->plays, 1U);
}

TEST_F(WidgetTest, APowerUpShowsItsRoundedCountAndIsPressedOnlyWhileEnabled) {
    const auto button = root.add<PowerUpButton>("bonus-hints");
    int presses = 0;
    root.listen(*button, TRIGGERED, [&] { ++presses; });
    EXPECT_THAT(stage.texts(), ElementsAre("0"));
    // 2.6 rounds up to 3, which is also the text that the last tap aims at.
    button->setCount(2.6);
    EXPECT_THAT(stage.texts(), ElementsAre("3"));

    button->disable();
    stage.tap(button);
    EXPECT_EQ(presses, 0);
    button->enable();
    stage.tap("3");
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace test
