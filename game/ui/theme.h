#pragma once

#include "game/ol.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"

namespace ol {

/// The colours that the screens share. Those for text are dark enough to be read on the page.
struct Palette {
    static constexpr Color TEXT = 0x333333;
    static constexpr Color TITLE = 0x4A4A4A;
    static constexpr Color GREY = 0x666666;
    static constexpr Color RED = 0xE0503F;
    static constexpr Color GREEN = 0x2E9E68;
    static constexpr Color BLUE = 0x2B93C0;

    /// A band that carries white text.
    static constexpr Color BAND = 0x2590B2;
    /// A band that carries dark text.
    static constexpr Color MIST = 0xDFE2E3;
    /// The opaque ground of a panel that covers a whole screen.
    static constexpr Color PLANE = 0xF7F7F6;
};

/// A length in phone points, in the units of the stage.
double points(double length);

/// A picture of the common atlas; null when it has none of that name.
TexturePtr commonTexture(std::string_view name);

/// Adds a text in the game's font that shrinks to fit its box and takes no touches. The box is in stage
/// units, and the font size in points.
std::shared_ptr<TextField> addLabel(Sprite& parent, double width, double height, std::string text,
                                    double fontSize, Color color = Palette::TEXT,
                                    HAlign align = HAlign::Center);

/// Adds the hairline that parts two areas of a screen.
std::shared_ptr<Image> addStrip(Sprite& parent, double width);

}  // namespace ol
