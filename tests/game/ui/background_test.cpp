/*
 * Checks that the backdrop can be advanced off the stage and then drifts from frame to frame,
 * starting over left of the view.
 */
#include "game/ui/background.h"

#include "platform/display/animation_clock.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

TEST_F(WidgetTest, TheBackdropDriftsRightAndComesRoundFromTheLeft) {
    const auto backdrop = Background::instance();
    animationClock().add(*backdrop);
    stage.wait(100ms);
    root.addChild(backdrop);
    ASSERT_EQ(backdrop->children().size(), 22U);
    EXPECT_DOUBLE_EQ(backdrop->children().back()->y, backdrop->stageHeight());

    const double width = backdrop->stageWidth();
    const DisplayObject& ring = *backdrop->children().front();
    int wraps = 0;
    for (int frame = 0; frame < 10'000; ++frame) {
        const double before = ring.x;
        // No time passes, so the step belongs to the frame.
        backdrop->advanceTime(0);
        // With a width of 320, a ring at 100 may reach 103.1 at most, and it may wrap only from
        // beyond 366.9.
        if (ring.x > before) {
            ASSERT_LE(ring.x, std::min(before + 3.1, width + 50));
        } else {
            ASSERT_GT(before + 3.1, width + 50);
            ASSERT_THAT(ring.x, testing::AllOf(testing::Ge(-width), testing::Lt(0)));
            ++wraps;
        }
    }
    EXPECT_GT(wraps, 0);
}

}  // namespace
}  // namespace test
