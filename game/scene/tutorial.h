#pragma once

#include "game/scene/scene_with_background.h"
#include "game/ui/custom_button.h"
#include "platform/controls/page_indicator.h"
#include "platform/controls/scroll_container.h"

namespace ol {

/// The help overlay: pages to swipe through, and a button that closes it.
class Tutorial : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    void layout(bool animated = false) override;

protected:
    void createChildren() override;

private:
    void handleButtonTrigger() { removeOverlayScene(); }
    void handleScrollEvent();

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<ScrollContainer> mLevelScrollContainer;
    std::shared_ptr<PageIndicator> mPageIndicator;
    std::shared_ptr<CustomButton> mContinueButton;
};

}  // namespace ol
