/*
 * Drives a StepIcon through its statuses and times and checks the bar, the caption and the
 * recorded time.
 */
#include "game/ui/step_icon.h"

#include "game/config/language.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class StepIconTest : public WidgetTest {
protected:
    StepIconTest() {
        stage.loadAtlas(GAME_ATLAS, "game-sd");
        Language::GAME = "Game";
        tile = root.add<StepIcon>(3, 150);
    }

    std::shared_ptr<Progressbar> bar() { return stage.find<Progressbar>(); }

    std::shared_ptr<StepIcon> tile;
};

TEST_F(StepIconTest, FillsWhileItRunsAndThenShowsTheTimeUsed) {
    EXPECT_FALSE(bar());
    tile->setStatus(StepIcon::Status::PROGRESS);
    stage.wait(600ms);
    // Setting the same status again must leave the bar fully visible, so alpha is still 1.
    tile->setStatus(StepIcon::Status::PROGRESS);
    ASSERT_TRUE(bar());
    EXPECT_EQ(bar()->alpha, 1);

    tile->setTime(750, 1500);
    // 750 of 3000 would be 0.25, but the bar does not run back from 0.5.
    tile->setTime(750, 3000);
    EXPECT_EQ(bar()->progress(), 0.5);
    EXPECT_THAT(stage.texts(), ElementsAre("Game 3"));

    tile->setStatus(StepIcon::Status::CORRECT);
    EXPECT_THAT(stage.texts(), ElementsAre("0.75"));
    EXPECT_EQ(tile->time, 750);
    EXPECT_EQ(bar()->progress(), 1);
}

TEST_F(StepIconTest, ATimeOutCountsTheLimitHoweverLateItsTickCame) {
    tile->setStatus(StepIcon::Status::PROGRESS);
    stage.wait(600ms);
    // A late tick overshoots the limit: the bar stops at 1, and the recorded time is 1500, not
    // 9000.
    tile->setTime(9000, 1500);
    EXPECT_EQ(bar()->progress(), 1);

    tile->setStatus(StepIcon::Status::WRONG);
    EXPECT_FALSE(stage.shows("Game 3"));
    EXPECT_EQ(tile->time, 1500);
}

}  // namespace
}  // namespace test
