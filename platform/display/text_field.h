#pragma once

#include "platform/display/display_object.h"
#include "platform/display/text_layout.h"

namespace platform {

/// A text in a box. Unless told otherwise it is centred, wraps, and shrinks to fit.
class TextField : public DisplayObject {
public:
    double fontSize;
    Color color;
    bool bold;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = true;
    bool autoScale = true;
    /// How far the letters keep from the box's left and right sides; a text that may shrink fits between.
    double padding = 0;

    TextField(double width, double height, std::string text = {}, std::string fontName = {},
              double fontSize = 12, Color color = BLACK, bool bold = false);

    /// In UTF-8.
    const std::string& text() const { return mText; }
    void setText(std::string text);

    const std::string& fontName() const { return mFontName; }
    void setFontName(std::string name);

    /// The text as it is set now: its glyphs, its real size and the room that it takes.
    const TextLayout& layout() const;
    Rect textBounds() const { return layout().bounds; }
    /// What the letters cover of those bounds, without the room that a glyph keeps beside its mark.
    Rect inkBounds() const;

    /// Resizes the box; the letters keep their size.
    void setSize(double newWidth, double newHeight) override;
    Rect localBounds() const override { return mBox; }
    void draw(Painter& painter) override;

private:
    Rect mBox;
    std::string mText;
    std::string mFontName;

    /// The layout holds for as long as the font is set and the frame is the same.
    mutable FontPtr mFont;
    mutable TextFrame mFrame;
    mutable double mLaidPadding = 0;
    mutable TextLayout mLayout;
};

}  // namespace platform
