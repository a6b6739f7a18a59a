#include "game/ui/custom_button.h"

#include "game/ui/theme.h"

namespace ol {

namespace {

constexpr double CAPTION_SIZE = 9;
constexpr Color CAPTION_COLOR = 0x555555;
/// What the label's area gives up to a caption, in stage units on every device.
constexpr double CAPTION_ROOM = 10;

}  // namespace

CustomButton::CustomButton(std::string text, std::string_view type, std::string_view icon)
    : GeneralButton(std::move(text), type), title(addLabel(*this, 0, 0, "", CAPTION_SIZE, CAPTION_COLOR)) {
    title->vAlign = VAlign::Top;
    placeTexts();

    if (icon.empty()) return;
    const auto image = add<Image>(commonTexture(icon));
    image->moveTo(points(6), points(18));
    setTextPadding(image->right(), points(TEXT_PADDING));
}

void CustomButton::setTitleText(std::string text) {
    title->setText(std::move(text));
    placeTexts();
}

void CustomButton::setType(std::string_view type) {
    GeneralButton::setType(type);
    placeTexts();
}

void CustomButton::setSize(double newWidth, double newHeight) {
    GeneralButton::setSize(newWidth, newHeight);
    placeTexts();
}

void CustomButton::placeTexts() {
    const Rect area = localBounds();
    const double padding = points(TEXT_PADDING);
    title->setSize(area.width - 2 * padding, area.height / 3);
    title->moveTo(padding, area.height * 2 / 3);

    const bool captioned = !title->text().empty();
    label().wordWrap = !captioned;
    if (captioned && text().find('\n') != std::string::npos) {
        // Two lines fill their area, which must then keep clear of the edge and of the caption.
        setTextBounds({0, padding, area.width, title->y - padding});
    } else {
        setTextBounds({0, 0, area.width, captioned ? area.height - CAPTION_ROOM : area.height});
    }
}

}  // namespace ol
