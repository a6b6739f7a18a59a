/*
 * Draws vector figures and checks them through their rasterised pixels, either summed into an area
 * or read one by one. Figures pile up in a Shape until clear is called, so a test that measures
 * one figure at a time clears in between. The last test puts a shape on the native stage and
 * follows the bitmap that reaches the paint batches, to see when it is made anew.
 */
#include "platform/display/shape.h"

#include <gtest/gtest.h>

#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

using Pixel = std::array<int, 4>;

constexpr Color RED = 0xFF0000;
constexpr Pixel CLEAR{0, 0, 0, 0};
constexpr Pixel OPAQUE_RED{255, 0, 0, 255};

// Keeps opacity as the fourth value, so that unpainted and black pixels can be told apart.
Pixel pixelAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = bitmap.at(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// In square units, with each pixel counted by its opacity.
double paintedArea(const Shape& shape) {
    // Three pixels per unit in each direction give 9 per square unit, which the return divides
    // out. Finer sampling also keeps the error at curved edges small.
    constexpr double SCALE = 3;
    const Bitmap bitmap = shape.rasterise(SCALE);
    double sum = 0;
    // Starts at 3 to visit only the opacity byte of each pixel; a half-covered edge pixel adds
    // about 0.5.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += Bitmap::CHANNELS) sum += bitmap.pixels[i] / 255.0;
    return sum / (SCALE * SCALE);
}

TEST(Shape, FiguresCoverTheirTrueArea) {
    Shape shape;
    shape.fillRoundRect({-20, 0, 40, 20}, 5, SolidColor{RED});
    // Each corner loses a 5 x 5 square less a quarter circle, together (4 - PI) * 25 = 21.5, which
    // leaves about 778.5.
    EXPECT_NEAR(paintedArea(shape), 40 * 20 - (4 - PI) * 25, 0.5);

    shape.clear();
    shape.fillCircle({3.3, 7.1}, 10, SolidColor{RED});
    EXPECT_NEAR(paintedArea(shape), PI * 100, 0.5);

    shape.clear();
    shape.strokeCircle({}, 10, 4, SolidColor{RED});
    // Half the line width lies outside the radius: 10 + 4 / 2 = 12.
    EXPECT_EQ(shape.localBounds(), (Rect{-12, -12, 24, 24}));
    EXPECT_NEAR(paintedArea(shape), 2 * PI * 10 * 4, 0.5);

    // Half opaque, so that any overlap between the pieces of the line would add to the sum.
    shape.clear();
    shape.strokeCurves({}, {{{10, 0}, {20, 0}}, {{30, 0}, {40, 0}}}, 4, SolidColor{RED, 0.5});
    EXPECT_NEAR(paintedArea(shape), (40 * 4 + PI * 4) / 2, 1);
}

TEST(Shape, ACurveBendsTowardsItsControlPointAndOneWithoutLengthIsNothing) {
    Shape shape;
    // Start, control point and end coincide, so not even the round ends leave a dot.
    shape.strokeCurves({5, 5}, {{{5, 5}, {5, 5}}}, 4, SolidColor{RED});
    EXPECT_TRUE(shape.localBounds().empty());

    shape.strokeCurves({2, 2}, {{{22, 42}, {42, 2}}}, 4, SolidColor{RED});
    const Bitmap bitmap = shape.rasterise(1);
    // The curve's middle is at y = 0.25 * 2 + 0.5 * 42 + 0.25 * 2 = 22, halfway to the control
    // point. The line covers 20 to 24 there, while the straight path at y = 2 stays clear.
    EXPECT_EQ(pixelAt(bitmap, 22, 21), OPAQUE_RED);
    EXPECT_EQ(pixelAt(bitmap, 22, 2), CLEAR);
}

TEST(Shape, GradientsRepeatOrGoOnAndLaterFiguresBlendOverEarlierOnes) {
    Shape shape;
    // Pixel centres lie at x + 0.5, so pixel x sits at x / 10 of the gradient. Pixel 4 is a third
    // of the way from stop 0.2 to 0.8, which gives 255 / 3 = 85 in green. Pixel 21 is at 2.1,
    // which repeats as 0.1.
    shape.fillRoundRect({0, 0, 30, 10}, 0,
                        LinearGradient{{0.5, 0}, {10.5, 0}, {{0.2, RED}, {0.8, WHITE}}, true});
    // This one does not repeat: above y = 4 it stays clear, and below y = 6 it stays at opacity
    // 0.2, which darkens red to 255 * 0.8 = 204.
    shape.fillRoundRect({0, 0, 30, 10}, 0, LinearGradient{{0, 4}, {0, 6}, {{0, BLACK, 0}, {1, BLACK, 0.2}}});

    const Bitmap bitmap = shape.rasterise(1);
    EXPECT_EQ(pixelAt(bitmap, 1, 1), OPAQUE_RED);
    EXPECT_EQ(pixelAt(bitmap, 4, 1), (Pixel{255, 85, 85, 255}));
    EXPECT_EQ(pixelAt(bitmap, 9, 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(bitmap, 21, 1), OPAQUE_RED);
    EXPECT_EQ(pixelAt(bitmap, 21, 9), (Pixel{204, 0, 0, 255}));
}

TEST(Shape, IsRasterisedAtThePixelDensityAndOnlyWhenSomethingChanged) {
    TestStage stage;
    const auto shape = nativeStage().add<Shape>();
    // Paints anew on each call, so comparing two results shows whether the bitmap was kept.
    const auto source = [&] { return stage.paint().batches().at(0).source; };
    shape->fillCircle({50, 50}, 10, SolidColor{RED});
    const auto first = source();
    EXPECT_EQ(first->size(), (PixelSize{20, 20}));

    shape->moveTo(30.4, 30);
    // A move, even by a fraction of a pixel, reuses the same bitmap.
    EXPECT_EQ(source(), first);

    shape->scaleX = shape->scaleY = 3;
    const auto scaled = source();
    // The bitmap follows the scale, 20 * 3 = 60, so an enlarged shape is redrawn and not
    // stretched.
    EXPECT_EQ(scaled->size(), (PixelSize{60, 60}));

    // The smaller circle lies inside the first and leaves the bounds as they were, so a change of
    // size cannot be what triggers the new bitmap.
    shape->fillCircle({50, 50}, 5, SolidColor{WHITE});
    EXPECT_NE(source(), scaled);
}

}  // namespace
}  // namespace test
