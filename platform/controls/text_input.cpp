/*
 * Edits one line of text, held as code points in mText with the caret as an index into it. Typing,
 * pasting, deleting and setText all go through replace, which moves the caret, drops any
 * composition and reports a change. Text still being composed stays in mComposition and is merged
 * in only for display. The layout pass measures the merged line into mLayout and settles mScroll;
 * offsetOf reads that layout, so touches must validate before they use it.
 */
#include "platform/controls/text_input.h"

#include <algorithm>

#include "platform/data/utf8.h"
#include "platform/display/native_stage.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

constexpr char32_t MASK = U'•';
constexpr Milliseconds BLINK = 530ms;
constexpr double ALPHA_WHEN_DISABLED = 0.5;

// As fractions of the font size.
constexpr double PADDING = 0.75;
// Also the thickness of the underline.
constexpr double CARET_WIDTH = 0.1;
constexpr double CARET_HEIGHT = 1.25;
/// Of a stage unit: a letter that ends this near the window's edge lies inside it.
constexpr double ROUNDING = 1e-6;

/// Line breaks and other control characters have no place in one line.
std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); });
    // The cut comes after the erasing, so dropped characters do not use up the limit, and it
    // counts code points, so no UTF-8 sequence is split.
    return characters.substr(0, TextInput::MAX_LENGTH);
}

}  // namespace

TextInput::TextInput(const Style& style)
    : mBackground(add<NineSliceImage>(style.background, style.backgroundCenter)),
      mWindow(add<Sprite>()),
      mLine(mWindow->add<TextField>(0, 0, "", "", style.fontSize, style.color)),
      mUnderline(mWindow->add<Quad>(1, CARET_WIDTH * style.fontSize, style.color)),
      mCaretMark(
          mWindow->add<Quad>(CARET_WIDTH * style.fontSize, CARET_HEIGHT * style.fontSize, style.caretColor)) {
    mBackground->touchable = mWindow->touchable = false;
    mLine->hAlign = HAlign::Left;
    // These match the options given to layOutText, which keeps the drawn letters in step with the
    // measured offsets.
    mLine->wordWrap = mLine->autoScale = false;

    listen(*this, TOUCH, [this](const Touch& touch) { handleTouch(touch); });
    listen(*this, KEY_DOWN, [this](const KeyPress& press) { handleKey(press); });
    listen(*this, FOCUS_OUT, [this] { handleFocusOut(); });
    listen(*this, TEXT_INPUT, [this](const std::string& text) {
        if (editable()) insert(text);
    });
    listen(*this, TEXT_COMPOSITION, [this](const std::string& text) {
        mComposition = editable() ? printable(text) : U"";
        // The caret stays where it is; the call is for the new layout and the restarted blink.
        moveCaret(mCaret);
    });
    listen(*this, REMOVED_FROM_STAGE, [this] {
        if (hasFocus()) nativeStage().setFocus(nullptr);
    });
}

std::string TextInput::text() const {
    return encodeUtf8(mText);
}

void TextInput::setText(std::string_view text) {
    // Puts the caret at the end, and sends CHANGE if the text differs.
    replace(0, mText.size(), printable(text));
}

void TextInput::setDisplayAsPassword(bool masked) {
    mMasked = masked;
    invalidate(Invalidation::Data);
}

bool TextInput::hasFocus() const {
    return nativeStage().focus().get() == this;
}

void TextInput::setFocus() {
    if (!stage()) return;
    nativeStage().setFocus(this);
    moveCaret(mCaret);
    if (auto* entry = findService<TextEntry>()) entry->start(stage()->toDevice().mapBounds(stageBounds()));
}

void TextInput::draw(Painter& painter) {
    if (!enabled) painter.state.alpha *= ALPHA_WHEN_DISABLED;
    // The caret shows for the first 530 ms after a move and then hides for as long: at 1200 ms the
    // remainder is 140, so it is visible. This is decided at each painting and needs no new
    // layout.
    mCaretMark->visible = enabled && hasFocus() && (runTime() - mCaretMovedAt) % (2 * BLINK) < BLINK;
    Sprite::draw(painter);
}

void TextInput::draw() {
    const Rect area = localBounds();
    const double padding = PADDING * mLine->fontSize;
    const double room = std::max(area.width - 2 * padding, 0.0);
    mBackground->setSize(area.width, area.height);
    mWindow->x = padding;
    // The extra width leaves room for a caret that stands at the very end of the room.
    mWindow->clipRect = Rect{0, 0, room + mCaretMark->width(), area.height};

    std::u32string shown = std::u32string(mText).insert(mCaret, mComposition);
    // The composition is masked too, with one mark for each character.
    if (mMasked) shown.assign(shown.size(), MASK);
    mLayout = layOutText(shown, *findFont(mLine->fontName()),
                         {.width = room,
                          .height = area.height,
                          .fontSize = mLine->fontSize,
                          .hAlign = HAlign::Left,
                          .wordWrap = false,
                          .autoScale = false});

    // The line slides no further than it must to show the caret, and leaves no gap at its end.
    const double caret = offsetOf(mCaret + mComposition.size());
    // Keeps the caret between 0 and the room: with a room of 100 and the caret at 130, a scroll of
    // 0 becomes -30.
    mScroll = std::clamp(mScroll, -caret, room - caret);
    // If the line then shrinks to 110, the scroll goes from -30 to -10, so its end meets the edge
    // again. A line shorter than the room stays at 0.
    mScroll = std::min(std::max(mScroll, room - offsetOf(shown.size())), 0.0);
    showWholeLetters(shown, room, area.height);

    mCaretMark->moveTo(mScroll + caret, (area.height - mCaretMark->height()) / 2);
    mUnderline->visible = !mComposition.empty();
    mUnderline->moveTo(mScroll + offsetOf(mCaret), mCaretMark->bottom());
    mUnderline->setWidth(caret - offsetOf(mCaret));
}

// Needs mLayout and mScroll to be final. With letters at 0, 10 and 20 and a scroll of -15, the
// first two are left out and the line starts at 5.
void TextInput::showWholeLetters(std::u32string_view shown, double room, double height) {
    std::size_t first = 0;
    while (first < shown.size() && mScroll + offsetOf(first) < -ROUNDING) ++first;
    std::size_t end = first;
    while (end < shown.size() && mScroll + offsetOf(end + 1) <= room + ROUNDING) ++end;
    mLine->setText(encodeUtf8(shown.substr(first, end - first)));
    mLine->setSize(room, height);
    mLine->x = mScroll + offsetOf(first);
}

// A hidden ancestor rules out editing, but only the input's own enabled flag counts.
bool TextInput::editable() const {
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (!object->visible) return false;
    }
    return enabled;
}

void TextInput::handleTouch(const Touch& touch) {
    if (!enabled || touch.over()) return;
    if (touch.phase == TouchPhase::Began) setFocus();
    // During a composition the offsets include its letters, so they do not match indices into
    // mText.
    if (!mComposition.empty()) return;

    // setFocus has just invalidated the layout that offsetOf reads.
    validate();
    const double offset = mWindow->globalToLocal(touch.position).x - mScroll;
    // The caret goes to the nearer side of a letter: with offsets 0, 10 and 20, a touch at 14
    // passes the middle at 5 but not the one at 15, and gives 1.
    std::size_t caret = 0;
    while (caret < mText.size() && offset > (offsetOf(caret) + offsetOf(caret + 1)) / 2) ++caret;
    moveCaret(caret);
}

void TextInput::handleKey(const KeyPress& press) {
    if (press.key == Key::Back || !editable()) return;
    press.preventDefault();
    if (!mComposition.empty()) return;  // The keys belong to the input method.

    // The index is unsigned, so it must not go below 0. Backspace at the start then replaces
    // nothing and sends no CHANGE.
    const std::size_t before = mCaret > 0 ? mCaret - 1 : 0;
    switch (press.key) {
        case Key::Backspace: return replace(before, mCaret - before, {});
        case Key::Delete: return replace(mCaret, 1, {});
        case Key::Left: return moveCaret(before);
        case Key::Right: return moveCaret(mCaret + 1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(mText.size());
        case Key::Tab: return focusNextInput();
        case Key::Enter: return dispatchEvent(ENTER);
        case Key::Paste:
            if (const auto* entry = findService<TextEntry>()) insert(entry->clipboardText());
            return;
        case Key::Back: return;
    }
}

void TextInput::handleFocusOut() {
    mComposition.clear();
    invalidate(Invalidation::Data);
    if (auto* entry = findService<TextEntry>()) entry->stop();
}

void TextInput::focusNextInput() {
    std::vector<TextInput*> inputs;
    for (const auto& sibling : parent()->children()) {
        auto* input = dynamic_cast<TextInput*>(sibling.get());
        if (input && input->editable()) inputs.push_back(input);
    }
    // Only called while this input is editable, so the search finds it and the step past it is
    // valid. After the last input the focus wraps to the first, which may be this one.
    const auto next = std::next(std::find(inputs.begin(), inputs.end(), this));
    (next == inputs.end() ? inputs.front() : *next)->setFocus();
}

void TextInput::insert(std::string_view text) {
    // The subtraction cannot wrap, as setText and this limit keep mText within MAX_LENGTH.
    replace(mCaret, 0, printable(text).substr(0, MAX_LENGTH - mText.size()));
}

// `start` must not lie beyond the text, or compare throws; a `count` that reaches too far is cut
// short, as for Delete at the end. CHANGE goes out last, so listeners see the new text and caret.
void TextInput::replace(std::size_t start, std::size_t count, std::u32string_view replacement) {
    const bool changes = mText.compare(start, count, replacement) != 0;
    mText.replace(start, count, replacement);
    mComposition.clear();
    moveCaret(start + replacement.size());
    if (changes) dispatchEvent(CHANGE);
}

void TextInput::moveCaret(std::size_t caret) {
    mCaret = std::min(caret, mText.size());
    mCaretMovedAt = runTime();
    invalidate(Invalidation::Data);
}

double TextInput::offsetOf(std::size_t index) const {
    // An index past the last glyph stands for the end of the line.
    return index < mLayout.glyphs.size() ? mLayout.glyphs[index].pen.x : mLayout.bounds.right();
}

}  // namespace platform
