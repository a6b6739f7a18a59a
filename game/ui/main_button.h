#pragma once

#include "game/ol.h"
#include "platform/display/button.h"

namespace ol {

/// A silent picture button with a caption in its bottom quarter.
class MainButton : public Button {
public:
    /// The caption.
    const std::shared_ptr<TextField> title;

    /// `fontSize` is in points.
    explicit MainButton(std::string_view type = "default", std::string titleText = "button",
                        double fontSize = 10);

    void setTitleText(std::string text) { title->setText(std::move(text)); }
};

}  // namespace ol
