/*
 * Opens and closes alerts on a test stage and checks what they show, which callbacks run and that
 * input beneath them is blocked.
 */
#include "game/ui/alert.h"

#include "game/ui/themed_controls.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Alert, IsDroppedBeforeThereIsAnEngine) {
    TestStage stage;
    Alert::open("Early", "Too early", "OK", [] { ADD_FAILURE(); });
    Alert::close();
    EXPECT_THAT(stage.texts(), IsEmpty());
}

TEST_F(WidgetTest, ASecondAlertReplacesTheFirstAndOneOpenedFromACallbackIsNew) {
    // Being replaced must not count as a press, so this callback fails the test if it runs.
    Alert::open("First", "One", "Go", [] { ADD_FAILURE(); });
    // The third alert opens while the second one's callback runs, so the closing of the second
    // must not take it down.
    Alert::open("Second", "Two", "Next", [] { Alert::open("Third", "Three"); });
    EXPECT_THAT(stage.texts(), ElementsAre("Second", "Two", "Next"));

    stage.tap("Next");
    EXPECT_THAT(stage.texts(), ElementsAre("Third", "Three", "OK"));
    stage.tap("OK");
    EXPECT_THAT(stage.texts(), IsEmpty());
}

TEST_F(WidgetTest, AnAlertKeepsTouchesAndKeysFromTheScreenBeneath) {
    const auto input = addTextInput(root);
    input->setFocus();
    Alert::open();
    stage.tap(input);
    stage.type("x");
    EXPECT_EQ(input->text(), "");
}

TEST_F(WidgetTest, AnAlertThatIsClosedWithoutDisposalIsShownAgain) {
    int calls = 0;
    Alert::open("Title", "Message", "OK", [&] { ++calls; });
    // Holding box keeps the alert alive, so the equal pointer at the end cannot be a new alert at
    // a reused address.
    const auto box = stage.find<Alert>();
    Alert::close(false);
    EXPECT_EQ(stage.find<Alert>(), nullptr);
    EXPECT_EQ(calls, 1);

    Alert::open();
    EXPECT_EQ(stage.find<Alert>(), box);
}

}  // namespace
}  // namespace test
