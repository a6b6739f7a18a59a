#pragma once

#include "game/ol.h"
#include "platform/display/button.h"

namespace ol {

/// The opacity of every button of the game.
inline constexpr double BUTTON_ALPHA = 0.9999;

/// The picture "button-" + `type` of the common atlas.
TexturePtr buttonFace(std::string_view type);

/// The game's text button. Its type chooses its picture and its label's colour, and every press clicks.
class GeneralButton : public Button {
public:
    explicit GeneralButton(std::string text = {}, std::string_view type = "default");

    const std::string& type() const { return mType; }
    /// Also puts the label's colour back to that of the type.
    virtual void setType(std::string_view type);

protected:
    /// How far the letters keep from the sides, in points.
    static constexpr double TEXT_PADDING = 5;

private:
    std::string mType;
};

}  // namespace ol
