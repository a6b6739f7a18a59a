#pragma once

#include "platform/controls/control.h"
#include "platform/controls/nine_slice_image.h"
#include "platform/display/input.h"
#include "platform/display/text_field.h"
#include "platform/runtime/clock.h"

namespace platform {

/// The enter key was pressed in a text input; it does not bubble.
inline constexpr EventType<> ENTER{"enter"};

/// One line of editable text. It sends `CHANGE` after every change of the text, typed or set.
///
/// A touch gives it the focus and places the caret, and Tab passes the focus on to the next input beside
/// it. While it is disabled or hidden it takes no keys.
class TextInput : public Control {
public:
    struct Style {
        TexturePtr background;
        /// The part of the background that stretches, as fractions of its size.
        Rect backgroundCenter = Painter::WHOLE;
        double fontSize = 16;
        Color color = BLACK;
        Color caretColor = BLACK;
    };

    /// In characters; what is typed or pasted beyond it is dropped.
    static constexpr std::size_t MAX_LENGTH = 256;

    explicit TextInput(const Style& style);

    /// In UTF-8.
    std::string text() const;
    void setText(std::string_view text);
    /// Shows a dot for each character.
    void setDisplayAsPassword(bool masked);

    bool hasFocus() const;
    /// Does nothing while the input is not on a stage.
    void setFocus();

    void draw(Painter& painter) override;

private:
    void draw() override;

    bool editable() const;
    void handleTouch(const Touch& touch);
    void handleKey(const KeyPress& press);
    void handleFocusOut();
    void focusNextInput();
    void insert(std::string_view text);
    /// Puts `replacement` in the place of `count` characters, and the caret after it.
    void replace(std::size_t start, std::size_t count, std::u32string_view replacement);
    void moveCaret(std::size_t caret);
    /// Shows the letters that the window holds whole, so that none is cut at its edges.
    void showWholeLetters(std::u32string_view shown, double room, double height);
    /// Where the shown character at `index` begins, from the start of the line.
    double offsetOf(std::size_t index) const;

    std::shared_ptr<NineSliceImage> mBackground;
    /// Clips the line, which slides to keep the caret in view.
    std::shared_ptr<Sprite> mWindow;
    /// Where the line starts in the window; at most 0.
    double mScroll = 0;
    /// The whole line, of which `mLine` shows a part.
    TextLayout mLayout;
    std::shared_ptr<TextField> mLine;
    std::shared_ptr<Quad> mUnderline;
    std::shared_ptr<Quad> mCaretMark;

    std::u32string mText;
    /// What an input method is composing at the caret; it is not part of the text yet.
    std::u32string mComposition;
    std::size_t mCaret = 0;
    Milliseconds mCaretMovedAt{};
    bool mMasked = false;
};

}  // namespace platform
