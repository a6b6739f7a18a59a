/*
 * Drives a display tree on a simulated device and watches which handlers run, in what order and
 * how often. Taps, key presses and waiting go in through the TestStage, travel through the tree as
 * events, and are recorded in a counter or a list of words. Much of it concerns lifetime: what may
 * still run once an object has been disposed of, even from inside its own handler. The rest covers
 * stage events, hit testing and which object receives a touch.
 */
#include <gmock/gmock.h>

#include "platform/display/animation_clock.h"
#include "platform/tween/tween.h"
#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class DisplayTree : public ::testing::Test {
protected:
    // The button is 100 x 40 at its parent's origin, so the point (50, 20) used by the tests is
    // its middle. The owner holds the listener, which lets it outlast the button's parent.
    std::shared_ptr<Button> addButton(Sprite& parent) {
        auto button = parent.add<Button>(Texture::fromBitmap(Bitmap::blank(100, 40)));
        owner.listen(*button, TRIGGERED, [this] { ++presses; });
        return button;
    }

    // Order matters here: root refers to an object obtained from device, and members are destroyed
    // in reverse, so owner goes before the device.
    TestStage device;
    Sprite& root = device.startEngine();
    Owner owner;
    // Counts button presses, and in one test the callbacks that ought not to run.
    int presses = 0;
};

TEST_F(DisplayTree, AHandlerMayDisposeOfItsOwnParent) {
    std::vector<std::string> heard;
    // Holds no ownership, so it can tell at the end whether anything still keeps the panel alive.
    std::weak_ptr<Sprite> watch;
    {
        // The strong pointers end with this block, which leaves the tree as the only intended
        // owner.
        const auto panel = root.add<Sprite>();
        const auto button = addButton(*panel);
        watch = panel;
        // The capture is a raw pointer because the panel owns this listener: a shared one would
        // form a cycle and the panel would never expire. The handler goes on using its captures
        // after dispose, so panel and handler must both survive until it returns.
        panel->listen(*button, TRIGGERED, [&heard, parent = panel.get()] {
            parent->dispose();
            heard.push_back(parent->children().empty() ? "button" : "still has children");
        });
        panel->listen(*panel, TRIGGERED, [&] { heard.emplace_back("disposed panel"); });
    }
    owner.listen(root, TRIGGERED, [&] { heard.emplace_back("root"); });

    device.tap(Point{50, 20});
    // The event skips the disposed panel on its way up but still reaches root.
    EXPECT_THAT(heard, ElementsAre("button", "root"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(DisplayTree, NothingRunsForADisposedObject) {
    struct Spinner : Sprite {
        void advanceTime(double) override { ++rotation; }
    };
    const auto panel = root.add<Sprite>();
    const auto spinner = panel->add<Spinner>();
    // Four sources of later work are tied to the spinner: the frame clock, a tween, a timeout and
    // a wrapped callback.
    animationClock().add(*spinner);
    tween(*spinner, 1).to(&Sprite::x, 100).onComplete([this] { ++presses; });
    setTimeout(*spinner, 1s, [this] { ++presses; });
    const Callback answer = spinner->whileAlive([this] { ++presses; });
    // Lets the motion begin, so that there is something to stop.
    device.wait(100ms);

    panel->dispose();
    // The shared pointer spinner keeps the disposed object readable.
    const std::pair stoppedAt{spinner->x, spinner->rotation};
    answer();
    // Two seconds go well past the one-second ends of the tween and the timeout.
    device.wait(2s);
    // Shows that both motions were really under way; otherwise the next check could pass with
    // nothing ever having moved.
    EXPECT_GT(stoppedAt.first, 0);
    EXPECT_GT(stoppedAt.second, 0);
    EXPECT_EQ(std::pair(spinner->x, spinner->rotation), stoppedAt);
    EXPECT_EQ(presses, 0);
}

TEST_F(DisplayTree, EveryObjectHearsOnceThatItIsOnTheStage) {
    std::vector<std::string> heard;
    const auto watch = [&](DisplayObject& object, const std::string& name) {
        // name is captured by value because the listener outlives this call.
        owner.listen(object, ADDED_TO_STAGE, [&heard, name] { heard.push_back("+" + name); });
        owner.listen(object, REMOVED_FROM_STAGE, [&heard, name] { heard.push_back("-" + name); });
    };
    const auto panel = std::make_shared<Sprite>();
    const auto late = std::make_shared<Sprite>();
    watch(*panel, "panel");
    watch(*panel->add<Sprite>(), "early");
    watch(*late, "late");
    // Registered after the panel's own watch, so "+panel" is noted before late is added.
    owner.listen(*panel, ADDED_TO_STAGE, [&] { panel->addChild(late); });

    root.addChild(panel);
    // Adding a child again to the parent it already has must raise no event.
    root.addChild(panel);
    panel->removeFromParent();
    // late joins a panel that is already on the stage, so it hears at once, ahead of early, and
    // must not hear again as the announcement moves on through the children. Removal follows the
    // order of the children.
    EXPECT_THAT(heard, ElementsAre("+panel", "+late", "+early", "-panel", "-early", "-late"));
}

TEST_F(DisplayTree, BoundsAndHitsFollowPivotScaleTurnAndClip) {
    const auto panel = root.add<Sprite>();
    panel->moveTo(100, 100);
    const auto bar = panel->add<Quad>(20, 10);
    bar->centerPivot();
    bar->scaleX = 2;
    bar->rotation = PI / 2;
    // 20 x 10 scaled to 40 x 10 and given a quarter turn is 10 wide and 40 high. Centred on (100,
    // 100) it spans x 95 to 105 and y 80 to 120, so (100, 118) hits and (108, 100) misses.
    EXPECT_NEAR(bar->stageBounds().x, 95, 1e-9);
    EXPECT_NEAR(bar->height(), 40, 1e-9);
    EXPECT_EQ(root.hitTest({100, 118}), bar.get());
    EXPECT_EQ(root.hitTest({108, 100}), nullptr);

    // The clip is in the panel's own coordinates and covers 90 to 110 on the stage in both
    // directions, which cuts off (100, 118).
    panel->clipRect = Rect{-10, -10, 20, 20};
    EXPECT_EQ(root.hitTest({100, 118}), nullptr);
    bar->touchable = false;
    EXPECT_EQ(root.hitTest({100, 100}), nullptr);
}

TEST_F(DisplayTree, AButtonIsPressedOnlyByAFingerThatEndsOnIt) {
    const auto button = addButton(root);
    const Point middle{50, 20};
    // Each case presses the middle, runs its action and releases at end. The second finger must
    // neither add a press nor cancel the first finger's. Capturing the touch for root takes it
    // from the button, and deactivating the stage drops it even though the stage is active again
    // before the release.
    const struct {
        const char* meanwhile;
        Callback action;
        Point end;
        int presses;
    } cases[] = {
        {"nothing", [] {}, middle, 1},
        {"slides off", [] {}, {50, 200}, 0},
        {"slides off and back",
         [&] {
             device.move({50, 200});
         },
         middle, 1},
        {"a second finger taps", [&] { device.press(middle, 1), device.release(middle, 1); }, middle, 1},
        {"captured", [&] { root.stage()->captureTouch(0, root); }, middle, 0},
        {"deactivated", [] { nativeStage().setActive(false), nativeStage().setActive(true); }, middle, 0},
        {"disabled", [&] { button->enabled = false; }, middle, 0},
    };
    // The cases share one button, so "disabled" has to stay last: nothing enables the button
    // again.
    for (const auto& test : cases) {
        presses = 0;
        device.press(middle);
        test.action();
        device.release(test.end);
        EXPECT_EQ(presses, test.presses) << test.meanwhile;
    }
}

TEST_F(DisplayTree, TheVectorLayerGetsTouchesAndKeysFirst) {
    addButton(root);
    // The sheet lies over the button's middle, so it takes the tap.
    const auto sheet = nativeStage().add<Quad>(720, 1280);
    // Without this the Back key would ask the program to exit, as the second half of the test
    // shows.
    owner.listen(*sheet, KEY_DOWN, [&](const KeyPress& press) { press.preventDefault(); });
    device.tap(Point{50, 20});
    device.pressKey(Key::Back);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(device.runtime().exitRequested());

    sheet->dispose();
    device.tap(Point{50, 20});
    device.pressKey(Key::Back);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(device.runtime().exitRequested());
}

}  // namespace
}  // namespace test
