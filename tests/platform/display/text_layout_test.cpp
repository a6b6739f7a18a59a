/*
 * Lays out short texts in a font whose letters are as wide and as high as the font size, so that
 * expected positions can be worked out by hand. Line breaks are compared as one string with bars
 * between the lines, alignment and padding by pen positions and bounds. Scaling is on unless a
 * case turns it off.
 */
#include "platform/display/text_layout.h"

#include <gtest/gtest.h>

#include "platform/data/utf8.h"
#include "platform/display/text_field.h"
#include "tests/support/runtime/test_run.h"

namespace platform {
namespace {

/// Every glyph is a square of the font size.
struct SquareFont : Font {
    double lineHeight() const override { return 1; }
    bool hasGlyph(char32_t) const override { return true; }
    double advance(char32_t, char32_t) const override { return 1; }
    void drawGlyph(Painter&, char32_t, Point, double, Color) const override {}
};

std::string linesOf(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A line break shows only as a change of pen height, so empty lines and spaces dropped at
        // a break leave no trace in the result.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) text += U'|';
        text += layout.glyphs[i].character;
    }
    return encodeUtf8(text);
}

TEST(TextLayout, WrapsWhereAReaderWould) {
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one|two|three"},
        {"a b\n  c", "a b|  c"},
        {"e-mail me", "e-|mail|me"},
        {"abcdefgh", "abcde|fgh"},
        {"ありがとう。です", "ありがと|う。です"},
        {"bad\xFF", "bad\uFFFD"},
    };
    for (const auto& [text, lines] : cases) {
        // A width of 50 at size 10 holds five letters. In the Japanese case a break after the
        // fifth would put the full stop at the head of a line, so the fifth moves down with it.
        const TextFrame frame{.width = 50, .height = 100, .fontSize = 10, .autoScale = false};
        EXPECT_EQ(linesOf(layOutText(decodeUtf8(text), SquareFont(), frame)), lines);
    }
}

TEST(TextLayout, ShrinksToFitBeforeItBreaksAWord) {
    const TextLayout layout =
        layOutText(U"abcdefgh ij", SquareFont(), {.width = 50, .height = 100, .fontSize = 10});
    EXPECT_EQ(linesOf(layout), "abcdefgh|ij");
    EXPECT_LE(layout.bounds.width, 50);
    // Eight letters fill 50 at size 6.25. The lower bound catches a layout that shrinks further
    // than it must.
    EXPECT_GT(layout.bounds.width, 47);
}

TEST(TextLayout, AlignsInItsBox) {
    TextFrame frame{.width = 100, .height = 50, .fontSize = 10};
    // The text is 20 by 10, so centring gives (100 - 20) / 2 = 40 and (50 - 10) / 2 = 20.
    EXPECT_EQ(layOutText(U"ab", SquareFont(), frame).glyphs[0].pen, (Point{40, 20}));
    frame.hAlign = HAlign::Right;
    frame.vAlign = VAlign::Top;
    EXPECT_EQ(layOutText(U"ab", SquareFont(), frame).glyphs[0].pen, (Point{80, 0}));
}

TEST(TextField, KeepsItsLettersWithinItsPadding) {
    const test::TestRun run;
    registerBitmapFont("square", std::make_shared<SquareFont>());
    TextField field(100, 20, "abcdefghij", "square", 10);
    field.padding = 5;
    for (const HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
        field.hAlign = align;
        EXPECT_GE(field.textBounds().x, 5);
        EXPECT_LE(field.textBounds().right(), 95);
        // The padding leaves 90 of the 100, so ten letters shrink from 10 to at most 9 each, but
        // hardly further.
        EXPECT_GT(field.textBounds().width, 85);
    }
    field.autoScale = false;
    field.hAlign = HAlign::Left;
    EXPECT_EQ(field.layout().glyphs.front().pen.x, 5);
}

}  // namespace
}  // namespace platform
