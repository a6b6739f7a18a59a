/*
 * Turns a type name into a face and a label colour, in the constructor and again in `setType`.
 * Font, size, padding and sound are set up only once, in the constructor, and `setType` leaves
 * them alone.
 */
#include "game/ui/general_button.h"

#include "framework/extensions/sound_manager.h"
#include "game/config/config.h"
#include "game/ui/theme.h"

namespace ol {

namespace {

constexpr double FONT_SIZE = 17;

/// The two outlined types are labelled in the colour of their border.
Color labelColor(std::string_view type) {
    if (type == "small-blue") return 0x3DAAD9;
    if (type == "small-orange") return 0xF0B036;
    // Any other type, known or not, gets white letters.
    return WHITE;
}

}  // namespace

TexturePtr buttonFace(std::string_view type) {
    return commonTexture(std::string("button-").append(type));
}

GeneralButton::GeneralButton(std::string text, std::string_view type)
    : Button(buttonFace(type), std::move(text)), mType(type) {
    alpha = BUTTON_ALPHA;
    label().setFontName(Config::FONT);
    label().fontSize = points(FONT_SIZE);
    label().color = labelColor(type);
    setTextPadding(points(TEXT_PADDING), points(TEXT_PADDING));
    // Registered in the constructor, so derived buttons click too without any code of their own.
    listen(*this, TRIGGERED, [] { SoundManager::playSound("Button"); });
}

void GeneralButton::setType(std::string_view type) {
    setFace(buttonFace(type));
    label().color = labelColor(type);
    mType = type;
}

}  // namespace ol
