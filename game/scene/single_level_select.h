#pragma once

#include "game/scene/arcade_data.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/level_button.h"
#include "platform/controls/page_indicator.h"
#include "platform/controls/scroll_container.h"

namespace ol {

/// The level grid of one package, with a page for each content. Its data is a `PackageVisit`.
class SingleLevelSelect : public SceneWithAds {
public:
    using SceneWithAds::SceneWithAds;

    void layout(bool animated = false) override;

protected:
    void initResources() override;
    void createChildren() override;

private:
    PackageVisit& visit() { return dataAs<PackageVisit>(); }

    void readContents();
    void addPages();
    std::shared_ptr<Sprite> makePage(int packIndex);
    /// `direction` is -1 for the left arrow and 1 for the right one.
    std::shared_ptr<Button> addArrow(int direction);

    void handleScrollStart();
    void showCurrentPage();
    void openLevel(int packIndex, const LevelButton& button);
    void leaveForPackageList();

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<TextField> mSubtitleText;
    std::shared_ptr<ScrollContainer> mPages;
    std::shared_ptr<Button> mLeftArrow;
    std::shared_ptr<Button> mRightArrow;
    std::shared_ptr<PageIndicator> mPageIndicator;
};

}  // namespace ol
