/*
 * Drives lists with simulated fingers, wheel notches and time, and checks where their rows end up
 * and which items are pressed. ListTest fills a list with the numbers from 0 and lets it lay
 * itself out before each test, so a row's label is also its index. Presses are collected in
 * `pressed`, and two counters follow the start and end of scrolling. The last test does the same
 * for a list with groups.
 */
#include "platform/controls/list.h"

#include "platform/controls/grouped_list.h"
#include "tests/platform/controls/controls_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A row of 48 and the gap of 2 that ListTest sets. Four rows fill the view, and item n starts at
// 50 * n.
constexpr double ROW_PITCH = 50;
constexpr double LIST_HEIGHT = 200;

/// A row that is one button, labelled with its item.
template <class Base>
class ButtonRow : public Base {
public:
    const typename Base::ItemPtr& data() const override { return mData; }
    void setData(typename Base::ItemPtr data) override { mData = std::move(data); }
    ListBase* owner() const override { return mOwner; }
    void setOwner(ListBase* owner) override { mOwner = owner; }

private:
    void initialize() override {
        // The base depends on a template parameter, so `template` is needed for the compiler to
        // read `<` as the start of the arguments.
        mButton = this->template add<Button>(blankTexture(300, 48));
        this->setSize(300, 48);
    }

    void draw() override {
        // The label takes the value that the item has at this moment. An item changed in place
        // therefore shows only after its row is drawn for Data again.
        if (this->isInvalid(Invalidation::Data)) mButton->setText(std::to_string(*mData));
    }

    typename Base::ItemPtr mData;
    ListBase* mOwner = nullptr;
    std::shared_ptr<Button> mButton;
};

class Row : public ButtonRow<ListItemRenderer<int>> {
public:
    // Counts the row objects built, not the items shown, which tells whether rows are used again.
    static inline int made = 0;

    Row() { ++made; }
    int index() const override { return mIndex; }
    void setIndex(int index) override { mIndex = index; }

private:
    int mIndex = -1;
};

class ListTest : public ControlsTest {
protected:
    ListTest() {
        // The count is static and outlives a test, so it starts afresh before the first fill makes
        // rows.
        Row::made = 0;
        list->setGap(2);
        list->setSize(300, LIST_HEIGHT);
        fill(1000);
        root.listen(*list, TRIGGERED,
                    [this](const Event<>& press) { pressed.push_back(*list->rowOf(press)->data()); });
        stage.wait(20ms);
    }

    void fill(int count) {
        std::vector<int> values;
        while (std::ssize(values) < count) values.push_back(static_cast<int>(values.size()));
        list->setValues(values);
    }

    double topOf(const std::string& label) { return stage.findButton(label)->stageBounds().y; }
    bool comesToRest() {
        return stage.waitUntil([this] { return !list->scrolling(); }, 3s);
    }

    // Must stay above the two counters, whose initializers listen to it.
    std::shared_ptr<List<Row>> list = root.add<List<Row>>();
    const int& starts = count(*list, SCROLL_START);
    const int& completions = count(*list, SCROLL_COMPLETE);
    std::vector<int> pressed;
};

TEST_F(ListTest, ATapPressesTheRowEvenWithAShakyFinger) {
    // The finger lands on item 1, which spans 50 to 98, and strays no more than 5 from there.
    stage.drag({{100, 70}, {102, 75}, {101, 66}});
    EXPECT_THAT(pressed, ElementsAre(1));
    EXPECT_EQ(starts, 0);
}

TEST_F(ListTest, ADragFromAButtonScrollsAndDoesNotPressIt) {
    stage.press({100, 140});
    stage.move({100, 102});
    // The finger rests before it lifts, so that the release does not throw the list.
    stage.wait(200ms);
    stage.release({100, 102});

    EXPECT_THAT(pressed, IsEmpty());
    // The finger travels 38 but the list only 30: the first 8 go into telling a drag from a tap.
    EXPECT_NEAR(list->scrollPosition(), 30, 0.01);
    EXPECT_FALSE(list->scrolling());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ListTest, AThrowCoastsOnThroughAHandfulOfRowObjects) {
    stage.swipe({100, 190}, {100, 10}, 100ms);
    ASSERT_TRUE(comesToRest());
    EXPECT_GT(list->scrollPosition(), 500);
    // A view of 200 touches at most five rows: at position 530 it cuts through 10 and 14 and shows
    // 11 to 13 whole.
    EXPECT_LE(Row::made, 5);
    EXPECT_EQ(completions, 1);

    stage.tap(Point{100, 100});
    // At position 530, for example, the tap is at 630 in the list, and 630 / 50 gives item 12.
    EXPECT_THAT(pressed, ElementsAre(static_cast<int>((list->scrollPosition() + 100) / ROW_PITCH)));
    EXPECT_EQ(idleAllocations(stage), 0U);
}

TEST_F(ListTest, ATapCatchesAMovingListAndPressesNothing) {
    stage.swipe({100, 190}, {100, 10}, 100ms);
    // Read while the list still coasts; the tap must stop it at exactly this place.
    const double caughtAt = list->scrollPosition();
    stage.tap(Point{100, 100});

    EXPECT_FALSE(list->scrolling());
    EXPECT_EQ(list->scrollPosition(), caughtAt);
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(ListTest, BothEndsStretchAndSpringBack) {
    fill(6);
    stage.press({100, 10});
    stage.move({100, 150});
    EXPECT_GT(topOf("0"), 20);
    // The finger pulls 140 past the start, and the list gives way by less than half of that.
    EXPECT_LT(topOf("0"), 70);
    stage.release({100, 150});
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(topOf("0"), 0);

    stage.swipe({100, 190}, {100, 110}, 50ms);
    // Six rows are 298 high, so item 5 rests with its top at 152. A top above 145 means that the
    // list was pulled beyond its end.
    EXPECT_TRUE(stage.waitUntil([this] { return stage.shows("5") && topOf("5") < 145; }, 1s));
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(stage.findButton("5")->stageBounds().bottom(), LIST_HEIGHT);
}

TEST_F(ListTest, WheelNotchesAddUpAndStopAtTheEnds) {
    stage.wheel({100, 100}, {0, 1});
    stage.wheel({100, 100}, {0, 2});
    ASSERT_TRUE(comesToRest());
    // Three notches move 120, which is 40 each, although the second turn comes before the first
    // has come to rest.
    EXPECT_NEAR(list->scrollPosition(), 0.6 * LIST_HEIGHT, 0.01);

    stage.wheel({100, 100}, {0, -50});
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(topOf("0"), 0);
}

TEST_F(ListTest, ADisabledListIgnoresEverythingAndAFixedOneStillTakesPresses) {
    list->enabled = false;
    stage.tap("1");
    stage.swipe({100, 190}, {100, 10});
    stage.wheel({100, 100}, {0, 1});

    list->enabled = true;
    list->scrollEnabled = false;
    stage.drag({{100, 140}, {100, 110}});
    // The finger stays on item 2, from 100 to 148. With scrolling off its 30 of travel remain a
    // press, and the lone entry shows that the tap on "1" went unheard.
    EXPECT_THAT(pressed, ElementsAre(2));
    EXPECT_EQ(starts, 0);
}

TEST_F(ListTest, APositionAskedForBeforeTheLayoutHolds) {
    list->dispose();
    list = std::make_shared<List<Row>>();
    // The new list has no gap set, so its rows are 48 apart and item 10 starts at 480. The
    // position must outlast the time without items or size.
    list->scrollToPosition(480);
    root.addChild(list);
    stage.wait(50ms);
    fill(20);
    list->setSize(300, LIST_HEIGHT);
    stage.wait(20ms);
    EXPECT_EQ(topOf("10"), 0);
}

TEST_F(ListTest, ChangedItemsShowAndAShorterListComesBackIntoView) {
    *list->dataProvider()[1] = -1;
    list->refreshRow(1);
    stage.wait(20ms);
    EXPECT_THAT(stage.texts(), ElementsAre("0", "-1", "2", "3"));

    list->scrollToPosition(5000);
    stage.wait(20ms);
    // Two rows need no scrolling, so the far position has to fall back to 0.
    fill(2);
    stage.wait(20ms);
    EXPECT_THAT(stage.texts(), ElementsAre("0", "1"));

    fill(0);
    stage.swipe({100, 190}, {100, 10});
    EXPECT_THAT(stage.texts(), IsEmpty());
}

TEST_F(ListTest, NewItemsUnderAFingerAreNotPressed) {
    stage.press({100, 20});
    // The row under the finger now stands for another item than the one that was touched.
    list->setValues(std::vector{7, 8});
    stage.wait(20ms);
    stage.release({100, 20});
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(ListTest, AListenerMayDisposeOfTheListInMidScroll) {
    // The exchange empties `list` first and keeps the object alive until dispose returns, while
    // the swipe is still going on.
    root.listen(*list, SCROLL_START, [this] { std::exchange(list, nullptr)->dispose(); });
    stage.swipe({100, 190}, {100, 10});
    stage.wait(1s);
    EXPECT_THAT(stage.texts(), IsEmpty());
}

TEST_F(ControlsTest, AGroupedListShowsHeadersAndJumpsToAGroup) {
    using Grouped = GroupedList<ButtonRow<GroupedListItemRenderer<int>>>;
    const auto item = [](int value) { return std::make_shared<int>(value); };
    const auto list = root.add<Grouped>(ListHeader::Style{.height = 20});
    list->setSize(300, 110);
    list->setDataProvider({{"A", {item(1), item(2)}}, {"B", {item(3), item(4)}}, {"C", {item(5)}}});
    stage.wait(20ms);
    // The header takes 20 and each row 48, so "2" spans 68 to 116 and is cut at 110, and "B" lies
    // just out of view.
    EXPECT_THAT(stage.texts(), ElementsAre("A", "1", "2"));

    list->scrollToGroup(1);
    stage.wait(20ms);
    EXPECT_THAT(stage.texts(), testing::UnorderedElementsAre("B", "3", "4"));

    std::vector<int> place;
    root.listen(*list, TRIGGERED, [&](const Event<>& press) {
        const auto* row = Grouped::rowOf(press);
        place = {row->groupIndex, row->itemIndex, row->layoutIndex};
    });
    stage.tap("4");
    // The layout index counts headers too: A, 1, 2, B and 3 take 0 to 4, so "4" is at 5.
    EXPECT_THAT(place, ElementsAre(1, 1, 5));
}

}  // namespace
}  // namespace test
