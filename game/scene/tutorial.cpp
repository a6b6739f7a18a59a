/*
 * Shows the help pages from the config in a scroll container, with an indicator of the current
 * page and a button that closes the overlay. Control runs one way: a finished scroll updates the
 * indicator, and the indicator never moves the pages. `createChildren` makes the items and
 * `layout` places them, measuring from the heights they have by then.
 */
#include "game/scene/tutorial.h"

#include "game/config/language.h"
#include "game/ui/help_item.h"
#include "game/ui/scene_parts.h"
#include "game/ui/themed_controls.h"

namespace ol {
namespace {

constexpr double MARGIN = 10;
constexpr double PAGE_HEIGHT = 230;
constexpr double BUTTON_LABEL_SIZE = 11;
/// The page indicator is placed as though it were this wide: a part in stage units and a part in points.
constexpr double INDICATOR_WIDTH = 48;
constexpr double INDICATOR_WIDTH_IN_POINTS = 25;

}  // namespace

void Tutorial::createChildren() {
    mTitleText = addSceneTitle(*this);

    mLevelScrollContainer = add<ScrollContainer>(points(HelpItem::WIDTH));
    mLevelScrollContainer->setSize(stageWidth(), points(PAGE_HEIGHT));
    for (const HelpPage& page : Config::HELP_DATA) {
        mLevelScrollContainer->addPage(std::make_shared<HelpItem>(page));
    }
    listen(*mLevelScrollContainer, SCROLL_COMPLETE, [this] { handleScrollEvent(); });
    // Made after the loop, because the number of pages is read only once, here.
    mPageIndicator = addPageIndicator(*this, mLevelScrollContainer->pageCount());

    mContinueButton = add<CustomButton>(Language::SKIP, "item-play");
    mContinueButton->label().fontSize = points(BUTTON_LABEL_SIZE);
    listen(*mContinueButton, TRIGGERED, [this] { handleButtonTrigger(); });
}

void Tutorial::layout(bool /*animated*/) {
    mTitleText->setText(Language::TUTORIAL_TITLE);

    const double buttonHeight = mContinueButton->height();
    centerAcross(*mTitleText, points(MARGIN));
    // Centred, then raised by the height of the button: a stage of 480, a page of 230 and a button
    // of 44 give 125 - 44 = 81.
    centerAcross(*mLevelScrollContainer, (stageHeight() - points(PAGE_HEIGHT)) / 2 - buttonHeight);
    mPageIndicator->moveTo((stageWidth() - INDICATOR_WIDTH - points(INDICATOR_WIDTH_IN_POINTS)) / 2,
                           mLevelScrollContainer->bottom());
    centerAcross(*mContinueButton, stageHeight() - Config::getAdOffset() - points(MARGIN) - buttonHeight);
}

void Tutorial::handleScrollEvent() {
    mPageIndicator->selectedIndex = mLevelScrollContainer->pageIndex();
}

}  // namespace ol
