#pragma once

#include "game/ui/general_button.h"

namespace ol {

/// A `GeneralButton` with a small caption under its label, and perhaps an icon of the common atlas.
class CustomButton : public GeneralButton {
public:
    /// The caption.
    const std::shared_ptr<TextField> title;

    explicit CustomButton(std::string text = {}, std::string_view type = "default",
                          std::string_view icon = {});

    /// A caption lifts the label, and keeps it to one line.
    void setTitleText(std::string text);

    void setType(std::string_view type) override;
    void setSize(double newWidth, double newHeight) override;

private:
    void placeTexts();

    /// The pale ground of the caption, whose dark letters could not be read on the face.
    std::shared_ptr<Image> mPlate;
};

}  // namespace ol
