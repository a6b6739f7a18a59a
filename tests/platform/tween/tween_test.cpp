/*
 * Moves a sprite through tweens and compares its properties at chosen times. The tests cover delay
 * and completion, a newer tween taking over properties of an older one, and repetition until the
 * tweens are killed. The ease functions are checked on their own, at both ends and for jumps
 * between.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

class Tweens : public ::testing::Test {
protected:
    TestStage device;
    Sprite sprite;
    int completions = 0;
    Callback count = [this] { ++completions; };
};

TEST_F(Tweens, WaitForTheirDelayAndEndExactlyOnce) {
    sprite.y = 10;
    tween(sprite, 1).to(&Sprite::x, 100).from(&Sprite::y, 50).delay(0.5).onComplete(count);
    device.wait(400ms);
    // A from() value applies at once, during the delay too, while x has not moved yet.
    EXPECT_EQ((Point{sprite.x, sprite.y}), (Point{0, 50}));
    device.wait(600ms);
    // Half of the second has passed and the default ease is at 0.75: x is 75, and y is 50 - 0.75 *
    // 40 = 20.
    EXPECT_EQ((Point{sprite.x, sprite.y}), (Point{75, 20}));
    device.wait(2s);
    EXPECT_EQ((Point{sprite.x, sprite.y}), (Point{100, 10}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ANewOneTakesOverOnlyItsOwnProperties) {
    tween(sprite, 1).to(&Sprite::x, 100).to(&Sprite::y, 100);
    tween(sprite, 1).to(&Sprite::alpha, 0).onComplete(count);
    device.wait(500ms);
    tween(sprite, 0.1).to(&Sprite::x, -5).to(&Sprite::alpha, 1);
    device.wait(1s);
    EXPECT_EQ((Point{sprite.x, sprite.y}), (Point{-5, 100}));
    EXPECT_EQ(sprite.alpha, 1);
    // The second tween lost alpha, its only property, and must not report completion. The first
    // lost x but still brings y to 100.
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, RepeatUntilTheyAreKilled) {
    tween(sprite, 2).to(&Sprite::x, 8).ease(ease::linear).repeat(Tween::FOREVER).onComplete(count);
    device.wait(6500ms);
    killTweensOf(sprite);
    device.wait(1s);
    // Three rounds of 2 s leave 0.5 s of the fourth, a quarter of the way to 8.
    EXPECT_EQ(sprite.x, 2);
    EXPECT_EQ(completions, 0);
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const ease::Function function : {ease::quadOut, ease::backIn, ease::backOut, ease::bounceOut}) {
        EXPECT_NEAR(function(0), 0, 1e-9);
        EXPECT_NEAR(function(1), 1, 1e-9);
        // A step of a thousandth may change the value by 0.01 at most. The assertion stops at the
        // first jump instead of reporting each one.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(function(i / 1000.0), function((i + 1) / 1000.0), 0.01);
    }
}

}  // namespace
}  // namespace test
