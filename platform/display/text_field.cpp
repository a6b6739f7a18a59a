/*
 * Lays a text out when its layout is first needed and keeps the result until something that shapes
 * it changes. The setters for the text and the font name drop mFont, which marks the layout as
 * stale; the public fields are compared in layout() instead. Measuring and drawing both go through
 * layout().
 */
#include "platform/display/text_field.h"

#include <algorithm>

#include "platform/data/utf8.h"

namespace platform {

namespace {

/// A bold glyph is drawn twice, this fraction of the font size apart.
constexpr double BOLD_SPREAD = 0.04;

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     Color color, bool bold)
    : fontSize(fontSize),
      color(color),
      bold(bold),
      mBox{0, 0, width, height},
      mText(std::move(text)),
      mFontName(std::move(fontName)) {}

void TextField::setText(std::string text) {
    if (mText == text) return;
    mText = std::move(text);
    mFont = nullptr;
}

void TextField::setFontName(std::string name) {
    mFontName = std::move(name);
    mFont = nullptr;
}

const TextLayout& TextField::layout() const {
    // A width of 100 with padding 8 leaves 84; padding wider than the box leaves 0, never less.
    const double room = std::max(mBox.width - 2 * padding, 0.0);
    const TextFrame frame{room, mBox.height, fontSize, hAlign, vAlign, wordWrap, autoScale};
    if (!mFont || frame != mFrame || padding != mLaidPadding) {
        mFont = findFont(mFontName);
        mFrame = frame;
        mLaidPadding = padding;
        mLayout = layOutText(decodeUtf8(mText), *mFont, frame);
        // The glyphs were placed in a frame that begins at 0, so they move right by the left
        // padding.
        for (TextLayout::Glyph& glyph : mLayout.glyphs) glyph.pen.x += padding;
        mLayout.bounds.x += padding;
    }
    return mLayout;
}

Rect TextField::inkBounds() const {
    // Must come first, since it also sets mFont, which is used below.
    const TextLayout& text = layout();
    Rect covered;
    for (const TextLayout::Glyph& glyph : text.glyphs) {
        const Rect mark = mFont->ink(glyph.character);
        if (mark.empty()) continue;
        const Rect placed{glyph.pen.x + mark.x * text.fontSize, glyph.pen.y + mark.y * text.fontSize,
                          mark.width * text.fontSize, mark.height * text.fontSize};
        covered = covered.empty() ? placed : covered.united(placed);
    }
    return covered;
}

void TextField::setSize(double newWidth, double newHeight) {
    // The layout needs no reset, because the new size makes the frame differ.
    mBox = {0, 0, newWidth, newHeight};
}

void TextField::draw(Painter& painter) {
    if (mText.empty()) return;
    // A text that may not shrink can run out of its box, so its real bounds are tested, at the
    // price of a layout. Otherwise the box will do, and a hidden text is skipped before it is laid
    // out.
    const Rect reach = autoScale ? mBox.inflated(fontSize) : textBounds().inflated(fontSize);
    if (painter.state.transform.mapBounds(reach).intersected(painter.state.clip).empty()) return;

    const TextLayout& text = layout();
    for (const TextLayout::Glyph& glyph : text.glyphs) {
        mFont->drawGlyph(painter, glyph.character, glyph.pen, text.fontSize, color);
        if (!bold) continue;
        // At size 25 the second copy lies 1 unit to the right.
        mFont->drawGlyph(painter, glyph.character, glyph.pen + Point{BOLD_SPREAD * text.fontSize, 0},
                         text.fontSize, color);
    }
}

}  // namespace platform
