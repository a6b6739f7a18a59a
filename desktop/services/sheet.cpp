/*
 * Builds a modal card from its contents and adds it to the native stage. The constructor lays
 * text, body and buttons from top to bottom, each step handing on the y at which the next begins,
 * and the last gives the card its height. Buttons and the Back key all end in close, which
 * disposes of the sheet before it runs the chosen action. Layout is in fixed points; fitToScreen
 * alone deals with the real screen size, once at the start and again at each resize.
 */
#include "desktop/services/sheet.h"

#include <algorithm>

#include "platform/display/native_stage.h"
#include "platform/display/shape.h"
#include "platform/tween/tween.h"

namespace desktop {

using namespace platform;

namespace {

constexpr double PHONE_WIDTH = 320;
constexpr double PHONE_HEIGHT = 520;
constexpr double PADDING = 20;
constexpr double GAP = 8;
constexpr double CARD_RADIUS = 14;
constexpr double MAX_TEXT_HEIGHT = 140;

constexpr double BUTTON_HEIGHT = 42;
constexpr double BUTTON_RADIUS = 8;
/// The pixels of a button's face in one point: enough for the densest screen.
constexpr double FACE_DENSITY = 4;
/// More choices than this are stacked.
constexpr std::size_t MAX_CHOICES_IN_A_ROW = 2;

constexpr Color INK = 0x333333;
constexpr Color SLATE = 0x55636B;
constexpr Color AMBER = 0xC98A12;
constexpr Color SCRIM = 0x1E282D;
constexpr double SCRIM_ALPHA = 0.55;
constexpr double FADE_SECONDS = 0.15;

}  // namespace

Sheet& Sheet::open(Content content) {
    nativeStage().setFocus(nullptr);
    const auto sheet = nativeStage().add<Sheet>(std::move(content));
    tween(*sheet, FADE_SECONDS).from(&Sheet::alpha, 0);
    // The local pointer ends with this call, so the reference holds only as long as the stage
    // keeps the sheet; do not use it after close.
    return *sheet;
}

std::shared_ptr<Button> Sheet::makeButton(const std::string& label, double width, double height, bool main) {
    Shape face;
    face.fillRoundRect({0, 0, width, height}, BUTTON_RADIUS, SolidColor{main ? ACCENT : MIST});

    auto button = std::make_shared<Button>(
        Texture::fromBitmap(face.rasterise(FACE_DENSITY), FACE_DENSITY, true), label);
    button->label().fontSize = 15;
    button->label().color = main ? WHITE : SLATE;
    button->setTextBounds({GAP, 0, width - 2 * GAP, height});
    return button;
}

// Members are initialised in the order the class declares them, so the scrim is added first and
// lies under the card.
Sheet::Sheet(Content content) : mScrim(add<Quad>(1, 1, SCRIM)), mCard(add<Sprite>()) {
    mScrim->alpha = SCRIM_ALPHA;

    // Added before the texts to lie behind them, but filled last, since the height is known only
    // then.
    const auto paper = mCard->add<Shape>();
    double top = addText(content.tag, PADDING, 9, AMBER);
    top = addText(content.title, top, 20, INK);
    top = addText(content.message, top, 14, SLATE) + GAP;
    if (content.body) {
        mCard->addChild(content.body);
        content.body->moveTo(PADDING, top);
        top += content.body->height() + 2 * GAP;
    }
    const double height = addChoices(content.choices, top) + PADDING;
    paper->fillRoundRect({0, 0, CONTENT_WIDTH + 2 * PADDING, height}, CARD_RADIUS, SolidColor{WHITE});

    fitToScreen();
    listen(nativeStage(), RESIZE, [this] { fitToScreen(); });
    // Every key has its default prevented, though only Back acts. onBack is copied because content
    // is gone when a key arrives.
    listen(*this, KEY_DOWN, [this, onBack = content.onBack](const KeyPress& press) {
        press.preventDefault();
        if (press.key == Key::Back) close(onBack);
    });
}

// The action is taken by value, so it outlives whatever dispose() drops. It runs last, and may
// open the next sheet, as Start does for the sample video.
void Sheet::close(Callback action) {
    dispose();
    if (action) action();
}

double Sheet::addText(const std::string& text, double top, double fontSize, Color color) {
    if (text.empty()) return top;
    const auto field = mCard->add<TextField>(CONTENT_WIDTH, MAX_TEXT_HEIGHT, text, "", fontSize, color);
    field->setSize(CONTENT_WIDTH, field->textBounds().height + 1);
    field->moveTo(PADDING, top);
    return field->bottom() + GAP / 2;
}

double Sheet::addChoices(const std::vector<Choice>& choices, double top) {
    const std::size_t count = choices.size();
    const std::size_t columns = count == MAX_CHOICES_IN_A_ROW ? count : 1;
    // The extra GAP makes up for the one after the last column. For two choices (240 + 8) / 2 =
    // 124, so buttons 116 wide start at 20 and 144 and end at 260. One choice, or three and more,
    // get the full 240.
    const double columnWidth = (CONTENT_WIDTH + GAP) / static_cast<double>(columns);
    double bottom = top;
    for (std::size_t i = 0; i < count; ++i) {
        const Choice& choice = choices[i];
        const auto button = makeButton(choice.label, columnWidth - GAP, BUTTON_HEIGHT, i == columns - 1);
        mCard->addChild(button);
        const std::size_t row = i / columns;
        button->moveTo(PADDING + static_cast<double>(i % columns) * columnWidth,
                       top + static_cast<double>(row) * (BUTTON_HEIGHT + GAP));
        listen(*button, TRIGGERED, [this, action = choice.action] { close(action); });
        bottom = button->bottom();
    }
    return bottom;
}

void Sheet::fitToScreen() {
    const double width = nativeStage().stageWidth;
    const double height = nativeStage().stageHeight;
    mScrim->setSize(width, height);
    // The tighter side decides, so the card keeps its shape: 640 by 780 gives min(2, 1.5) = 1.5.
    mCard->scaleX = mCard->scaleY = std::min(width / PHONE_WIDTH, height / PHONE_HEIGHT);
    mCard->centerAt(width / 2, height / 2);
}

}  // namespace desktop
