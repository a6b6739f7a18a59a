/*
 * Draws the band, the message and the amount once, in `init`. `setMessage` may be called before or
 * after that: it stores the text, which `init` picks up, and updates the field if there already is
 * one.
 */
#include "game/ui/result_message.h"

#include "game/ui/theme.h"
#include "platform/data/value.h"

namespace ol {
namespace {

constexpr double HEIGHT = 70;
constexpr double MESSAGE_HEIGHT = 40;
constexpr double MESSAGE_SIZE = 22;
constexpr double AMOUNT_MIDDLE = 51;
constexpr double AMOUNT_HEIGHT = 28;
constexpr double AMOUNT_SIZE = 20;
constexpr double AMOUNT_GAP = 3;

}  // namespace

void ResultMessage::init() {
    add<Quad>(stageWidth(), points(HEIGHT), Palette::BAND);
    mMessageText = addLabel(*this, stageWidth(), points(MESSAGE_HEIGHT), mMessage, MESSAGE_SIZE, WHITE);

    const double middle = stageWidth() / 2;
    const auto icon = add<Image>(commonTexture("icon-credit"));
    // The icon ends at the stage's middle and the amount starts 3 points right of it, whatever the
    // length of the number.
    icon->centerAt(middle - icon->width() / 2, points(AMOUNT_MIDDLE));
    addLabel(*this, middle - points(AMOUNT_GAP), points(AMOUNT_HEIGHT), numberToText(mCredits), AMOUNT_SIZE,
             WHITE, HAlign::Left)
        ->moveTo(middle + points(AMOUNT_GAP), points(AMOUNT_MIDDLE - AMOUNT_HEIGHT / 2));
}

void ResultMessage::setMessage(std::string message) {
    mMessage = std::move(message);
    if (mMessageText) mMessageText->setText(mMessage);
}

}  // namespace ol
