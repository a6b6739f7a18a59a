/*
 * Checks animated and custom-drawn widgets by advancing a test stage and reading their state, or
 * the rendered pixels, at chosen moments. The fixture starts the engine and keeps its root sprite,
 * to which most widgets are added. Values read in mid-animation show that a change carries on from
 * the present state.
 */
#include <gmock/gmock.h>

#include "framework/display/circle_progress_bar.h"
#include "framework/display/round_corner_progress_bar.h"
#include "framework/gpu/ui/animated_text_field.h"
#include "framework/gpu/ui/progressbar.h"
#include "framework/renderer/custom_data_renderer.h"
#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

using namespace kelvane;

struct Widgets : testing::Test {
    TestStage stage;
    // Refers into `stage`, which therefore has to be declared first.
    Sprite& root = stage.startEngine();
};

TEST_F(Widgets, ANumberCountsOnFromWhereItIs) {
    const auto field = root.add<AnimatedTextField>(100, 20, "-");
    field->setValue(500);
    stage.wait(250ms);
    const int halfway = std::stoi(field->text());
    // Three quarters of 500 at 250 ms fits a quadratic ease-out over 500 ms: 1 - 0.5 * 0.5 = 0.75.
    // A steady count would give 250.
    EXPECT_NEAR(halfway, 375, 20);

    field->setValue(1234.9);
    stage.wait(50ms);
    EXPECT_GT(std::stoi(field->text()), halfway);
    field->textTemplate = "+%val (%val)";
    stage.wait(500ms);
    // The fraction is cut off, not rounded, and only the first placeholder is filled in.
    EXPECT_EQ(field->text(), "+1,234 (%val)");

    field->setValue(0);
    // Sets the number at once and ends the count towards 0, so 7 still stands a second later.
    field->update(7);
    stage.wait(1s);
    EXPECT_EQ(field->text(), "+7 (%val)");
}

TEST_F(Widgets, ABarsFillIsCroppedNotSqueezed) {
    struct Bar : Progressbar {
        Bar() {
            _background = std::make_shared<Image>(Texture::fromBitmap(Bitmap::blank(200, 10)));
            // Sharing the 200 wide texture makes cropping visible: a quarter gives 50 units and a
            // texture part of 0.25.
            _foreground = std::make_shared<Image>(_background->texture());
        }
        using Progressbar::_foreground;
    };
    const auto bar = root.add<Bar>();
    bar->setProgress(0.25);
    EXPECT_EQ(bar->_foreground->bounds(), (Rect{0, 0, 50, 10}));
    EXPECT_EQ(bar->_foreground->texturePart, (Rect{0, 0, 0.25, 1}));

    bar->setSize(100, 4);
    // The progress is already 0.25, so this call changes nothing and the fill keeps the width of
    // 100 from `setSize`, not 25.
    bar->setProgress(0.25);
    EXPECT_EQ(bar->_foreground->width(), 100);
    bar->setProgress(0.5, true);
    stage.wait(600ms);
    EXPECT_EQ(bar->_foreground->bounds(), (Rect{0, 0, 50, 4}));
}

TEST_F(Widgets, TheRingFillsClockwiseAroundItsPercentage) {
    constexpr Color BAR = 0xFF0000;
    const auto ring = nativeStage().add<CircleProgressBar>(0, 0, 0x0000FF, BarColors{BAR, BAR},
                                                           ProgressBarOptions{.radius = 90, .thickness = 20});
    ring->moveTo(200, 200);
    EXPECT_EQ(ring->label().fontSize, 84);
    // Rounded down, so 100 is not shown early.
    ring->setRatio(0.999);
    EXPECT_EQ(ring->label().text(), "99");

    // 0.3 of a turn is 108 degrees clockwise from the top: past the right side at 90, short of the
    // bottom at 180 and the left at 270.
    ring->setRatio(0.3);
    const Bitmap frame = stage.render();
    // The bar is red and its track blue, so the stronger of the two channels tells which was
    // drawn.
    const auto isFilledAt = [&](int x, int y) { return frame.at(x, y)[0] > frame.at(x, y)[2]; };
    EXPECT_TRUE(isFilledAt(290, 200));
    EXPECT_FALSE(isFilledAt(200, 290));
    EXPECT_FALSE(isFilledAt(110, 200));
}

TEST_F(Widgets, TheStripedBarMovesUntilItIsStopped) {
    const auto bar = root.add<RoundCornerProgressBar>(200, 20);
    bar->start();
    bar->moveRatioTo(1, 5);
    stage.wait(1250ms);
    EXPECT_NEAR(bar->step(), 0.25, 0.02);

    bar->stop();
    // Both motions must halt, so the step and the ratio are compared together after more time has
    // passed.
    const std::pair stopped(bar->step(), bar->ratio());
    stage.wait(300ms);
    EXPECT_EQ(std::pair(bar->step(), bar->ratio()), stopped);
}

TEST_F(Widgets, ARowIsFilledOnceForWhatHasChanged) {
    struct Row : CustomDataRenderer<int> {
        void commitData() override { steps += "commit "; }
        void layout() override { steps += "layout "; }
        std::string steps;
    };
    const auto row = root.add<Row>();
    row->listen(*row, CHANGE, [&] { row->steps += "change "; });
    const auto nextFrame = [&] {
        stage.wait(20ms);
        // Hands over the steps and clears them, so each check sees one frame only.
        return std::exchange(row->steps, {});
    };

    // Data and index set within one frame are merged into one commit and one layout.
    row->setData(std::make_shared<int>(1));
    row->setIndex(0);
    EXPECT_EQ(nextFrame(), "commit layout ");
    // Setting the same data again causes no commit, and selecting twice reports one change.
    row->setData(row->data());
    row->setIsSelected(true);
    row->setIsSelected(true);
    EXPECT_EQ(nextFrame(), "change ");
    row->setSize(10, 10);
    EXPECT_EQ(nextFrame(), "layout ");
    row->setIndex(1);
    EXPECT_EQ(nextFrame(), "commit layout ");
}

}  // namespace
}  // namespace test
