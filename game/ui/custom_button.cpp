#include "game/ui/custom_button.h"

#include "game/ui/theme.h"

namespace ol {

namespace {

constexpr double CAPTION_SIZE = 9;
constexpr Color CAPTION_COLOR = 0x555555;
/// What the label's area gives up to a caption, in stage units on every device.
constexpr double CAPTION_ROOM = 10;
constexpr double PLATE_CLEARANCE = 4;
/// Keeps a caption clear of the rounded ends of its plate.
constexpr double CAPTION_PADDING = 2;

TexturePtr plateFor(std::string_view type) {
    const bool small = type.starts_with("item-") || type.starts_with("small-");
    return commonTexture(small ? "caption-plate-small" : "caption-plate-wide");
}

}  // namespace

CustomButton::CustomButton(std::string text, std::string_view type, std::string_view icon)
    : GeneralButton(std::move(text), type),
      title(addLabel(*this, 0, 0, "", CAPTION_SIZE, CAPTION_COLOR)),
      mPlate(std::make_shared<Image>(plateFor(type))) {
    addChildAt(mPlate, 1);  // Directly over the face.
    title->vAlign = VAlign::Top;
    title->padding = points(CAPTION_PADDING);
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
    mPlate->setTexture(plateFor(type));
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
    mPlate->visible = captioned;
    mPlate->setSize(area.width, area.height);
    label().wordWrap = !captioned;
    label().pivotY = 0;
    if (captioned && text().find('\n') != std::string::npos) {
        // Two lines fill their area, which must then keep clear of the edge and of the caption.
        setTextBounds({0, padding, area.width, title->y - padding - points(PLATE_CLEARANCE)});
    } else {
        setTextBounds({0, 0, area.width, captioned ? area.height - CAPTION_ROOM : area.height});
        // The room is not scaled, so on a tablet the letters would otherwise stand on the plate.
        if (captioned) label().pivotY = (points(CAPTION_ROOM) - CAPTION_ROOM) / 2;
    }
}

}  // namespace ol
