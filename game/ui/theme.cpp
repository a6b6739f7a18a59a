/*
 * Holds the helpers for lengths, pictures, labels and strips on which the screens are built.
 */
#include "game/ui/theme.h"

#include "framework/assets/assets_manager.h"
#include "framework/core/core_application.h"
#include "game/config/asset_names.h"
#include "game/config/config.h"

namespace ol {

double points(double length) {
    // At a scale of 2, 50 points become 100 stage units.
    return length * CoreApplication::UI_Scale;
}

TexturePtr commonTexture(std::string_view name) {
    return AssetsManager::getTexture(name, COMMON_ATLAS);
}

std::shared_ptr<TextField> addLabel(Sprite& parent, double width, double height, std::string text,
                                    double fontSize, Color color, HAlign align) {
    // Only the font size is converted here. Callers pass the box through `points` themselves, and
    // converting it again would scale it twice.
    auto label = parent.add<TextField>(width, height, std::move(text), Config::FONT, points(fontSize), color);
    label->hAlign = align;
    label->touchable = false;
    return label;
}

std::shared_ptr<Image> addStrip(Sprite& parent, double width) {
    auto strip = parent.add<TiledImage>(commonTexture("background-line"));
    // Only the width is set; the height stays that of the picture.
    strip->setWidth(width);
    strip->touchable = false;
    return strip;
}

}  // namespace ol
