/*
 * Checks that a container of three pages comes to rest on a whole page after swipes, jumps, glides
 * and wheel steps. Each test moves the pages and then calls settledPage, which waits and checks
 * that one page alone is shown and centred. Two counters tell presses and finished scrolls apart.
 */
#include "platform/controls/scroll_container.h"

#include "tests/platform/controls/controls_fixture.h"

namespace test {
namespace {

class ScrollContainerTest : public ControlsTest {
protected:
    ScrollContainerTest() {
        for (const char* label : {"0", "1", "2"})
            pages->addPage(std::make_shared<Button>(blankTexture(260, 200), label));
        pages->setSize(320, 200);
    }

    /// The page that is centred in the view, alone, once everything has come to rest.
    int settledPage() {
        stage.wait(1s);
        const std::string label = std::to_string(pages->pageIndex());
        EXPECT_THAT(stage.texts(), testing::ElementsAre(label));
        // A page of 260 in a view of 320 leaves 60, half of it on the left.
        EXPECT_EQ(stage.findButton(label)->stageBounds().x, 30);
        return pages->pageIndex();
    }

    std::shared_ptr<ScrollContainer> pages = root.add<ScrollContainer>(260);
    const int& presses = count(*pages, TRIGGERED);
    const int& completions = count(*pages, SCROLL_COMPLETE);
};

TEST_F(ScrollContainerTest, EverySwipeEndsOnAWholePage) {
    // Each swipe starts on the page where the one before ended, so the order of the entries
    // matters. A negative travel leads to later pages.
    const struct {
        const char* what;
        double travel;
        Milliseconds time;
        int page;
    } swipes[] = {
        {"before the first page", 100, 100ms, 0}, {"short and slow", -60, 1s, 0},
        {"a small flick", -40, 60ms, 1},          {"slowly past the middle", -200, 3s, 2},
        {"beyond the last page", -100, 100ms, 2}, {"a violent flick turns one page", 150, 32ms, 1},
    };
    ASSERT_EQ(settledPage(), 0);
    for (const auto& swipe : swipes) {
        stage.swipe({250, 100}, {250 + swipe.travel, 100}, swipe.time);
        EXPECT_EQ(settledPage(), swipe.page) << swipe.what;
    }
    // A swipe that falls back to its own page reports its end as well.
    EXPECT_EQ(completions, std::ssize(swipes));
    EXPECT_EQ(presses, 0);
}

TEST_F(ScrollContainerTest, AJumpIsSilentAndAGlideReportsItsEnd) {
    pages->scrollToPageIndex(2);
    EXPECT_EQ(pages->pageIndex(), 2);
    EXPECT_EQ(settledPage(), 2);
    EXPECT_EQ(completions, 0);

    pages->scrollToPageIndex(1, 0.5);
    stage.wait(400ms);
    // The glide was given 0.5 and is still under way after 400 ms.
    EXPECT_TRUE(pages->scrolling());
    EXPECT_EQ(settledPage(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScrollContainerTest, ABurstOfWheelStepsTurnsOnePage) {
    ASSERT_EQ(settledPage(), 0);
    // The steps add up to 1.5, yet turn a single page.
    for (int step = 0; step < 5; ++step) stage.wheel({100, 100}, {0, 0.3});
    EXPECT_EQ(settledPage(), 1);
}

}  // namespace
}  // namespace test
