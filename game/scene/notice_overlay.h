#pragma once

#include "game/scene/scene_with_background.h"
#include "game/ui/custom_button.h"

namespace ol {

/// An overlay with news for the player, between a small logo and a Continue button that closes it.
class NoticeOverlay : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    /// An override calls this first, and then places the logo.
    void layout(bool animated = false) override;

protected:
    void createChildren() override;
    /// Ends the show: the overlay is ready once the button has landed. It can be pressed on its way.
    void riseContinueButton(double delay);

    std::shared_ptr<Image> mLogo;

private:
    std::shared_ptr<CustomButton> mContinueButton;
};

}  // namespace ol
