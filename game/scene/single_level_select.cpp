/*
 * Shows a package's puzzles as pages of level buttons and opens the one pressed. The content files
 * are requested in `initResources`, then read into the visit, and one page is made for each, so a
 * page index is also a content index. Presses are ignored while the pages scroll; the start of a
 * scroll clears the subtitle and arrows, and its end writes them for the new page.
 */
#include "game/scene/single_level_select.h"

#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/config/single_results.h"
#include "game/scene/package_contents.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"
#include "game/ui/themed_controls.h"

namespace ol {
namespace {

constexpr int COL = 5;
constexpr double BUTTON_GAP = 2;
constexpr double PAGE_WIDTH = 258;
constexpr double SUBTITLE_SIZE = 13;
constexpr double SUBTITLE_HEIGHT = 20;
/// From the bottom of the grid to the page indicator.
constexpr double INDICATOR_GAP = 12;
constexpr double PAGE_TURN_SECONDS = 0.5;

}  // namespace

void SingleLevelSelect::initResources() {
    SceneWithAds::initResources();
    for (Resource& file : contentResources(*visit().pack)) addResource(std::move(file));
}

void SingleLevelSelect::createChildren() {
    // Has to come first: the page indicator and the pages are both counted from what it reads.
    readContents();

    mPages = add<ScrollContainer>(points(PAGE_WIDTH));
    mPages->setSize(stageWidth(), stageHeight());
    listen(*mPages, SCROLL_START, [this] { handleScrollStart(); });
    listen(*mPages, SCROLL_COMPLETE, [this] { showCurrentPage(); });
    mLeftArrow = addArrow(-1);
    mRightArrow = addArrow(1);

    const auto backButton = addBackButton(*this);
    listen(*backButton, TRIGGERED, [this] {
        if (!mPages->scrolling()) leaveForPackageList();
    });
    mTitleText = addSceneTitle(*this);
    mSubtitleText =
        addLabel(*this, mTitleText->width(), points(SUBTITLE_HEIGHT), "", SUBTITLE_SIZE, Palette::GREY);
    mPageIndicator = addPageIndicator(*this, static_cast<int>(visit().packages.size()));

    addPages();
    // Opens the page of the visit's current place: coming back from a puzzle in content 2 shows
    // the third page.
    mPages->scrollToPageIndex(visit().place.packIndex);
}

/// A package is shown whole or not at all, since each of its pages is opened by the one before.
void SingleLevelSelect::readContents() {
    std::vector<ContentFile>& contents = visit().packages;
    // The visit returns from the game with its contents still filled; without this they would be
    // listed twice.
    contents.clear();
    try {
        for (const ContentEntry& entry : visit().pack->contents) contents.push_back(readContent(entry));
    } catch (const DataError& error) {
        // Drops the contents read before the damaged one, so no pages are made while the report is
        // open.
        contents.clear();
        reportDamagedContent(error, whileAlive([this] { leaveForPackageList(); }));
    }
}

/// A full page, with its subtitle above and the indicator below, is centred in the room under the title.
void SingleLevelSelect::addPages() {
    const double rowPitch = commonTexture("button-level")->height() + points(BUTTON_GAP);
    // The pitch is a double, so nothing is cut off in the division: a pitch of 40 with 30 puzzles
    // would give 240, six rows.
    const double gridHeight = rowPitch * PUZZLES_PER_CONTENT / COL;
    const double middle = (mTitleText->bottom() + stageHeight()) / 2;
    const double top = middle - gridHeight / 2 - points(SCREEN_EDGE);

    centerAcross(*mSubtitleText, top - mSubtitleText->height() - points(SCREEN_EDGE));
    for (int packIndex = 0; packIndex < std::ssize(visit().packages); ++packIndex) {
        const auto page = makePage(packIndex);
        // All pages start at the height worked out for a full one, so a shorter page does not sit
        // lower.
        page->y = top;
        mPages->addPage(page);
    }
    centerAcross(*mPageIndicator, top + gridHeight + points(INDICATOR_GAP));
}

std::shared_ptr<Sprite> SingleLevelSelect::makePage(int packIndex) {
    const PackageVisit& package = visit();
    const SingleResults results(package.pack->id);
    auto page = std::make_shared<Sprite>();
    for (int slot = 0; slot < package.packages[packIndex].puzzleCount(); ++slot) {
        const auto button =
            page->add<LevelButton>(slot, std::to_string(package.pack->levelNumber(packIndex, slot)));
        // Slots fill the page row by row: slot 7 is in row 1, column 2, both counted from 0.
        const auto [row, column] = std::div(slot, COL);
        button->moveTo(column * (button->width() + points(BUTTON_GAP)),
                       row * (button->height() + points(BUTTON_GAP)));

        // A puzzle without a record gets the default result, and so neither mark.
        const PuzzleResult result = results.find(packIndex, slot).value_or(PuzzleResult{});
        button->setLock(!package.isOpen({packIndex, slot}, results));
        button->setPlay(result.finish);
        button->setStar(result.isPerfect());
    }
    // One listener serves the whole page. The cast holds because a page has only level buttons as
    // children, and `target` is the one that was pressed.
    listen(*page, TRIGGERED, [this, packIndex](const Event<>& press) {
        if (!mPages->scrolling()) openLevel(packIndex, static_cast<const LevelButton&>(*press.target));
    });
    return page;
}

std::shared_ptr<Button> SingleLevelSelect::addArrow(int direction) {
    auto arrow = add<Button>(commonTexture("button-level-arrow"));
    arrow->centerPivot();
    // The position is that of the arrow's centre. On a stage 320 wide, an arrow of 20 lands at 10
    // on the left and 310 on the right, flush with the edges.
    arrow->moveTo((stageWidth() + direction * (stageWidth() - arrow->width())) / 2, stageHeight() / 2);
    arrow->rotation = direction < 0 ? PI : 0;
    listen(*arrow, TRIGGERED, [this, direction] {
        if (!mPages->scrolling())
            mPages->scrollToPageIndex(mPages->pageIndex() + direction, PAGE_TURN_SECONDS);
    });
    return arrow;
}

void SingleLevelSelect::layout(bool /*animated*/) {
    mTitleText->setText(Language::getTitleName(visit().pack->title));
    // During a scroll the texts stay cleared; the listener for its end fills them in.
    if (!mPages->scrolling()) showCurrentPage();
}

void SingleLevelSelect::handleScrollStart() {
    mSubtitleText->setText("");
    mLeftArrow->visible = mRightArrow->visible = false;
}

void SingleLevelSelect::showCurrentPage() {
    const int page = mPages->pageIndex();
    // With no pages, after damaged content, there is no name to look up, and both arrows end up
    // hidden.
    if (page < mPages->pageCount()) mSubtitleText->setText(visit().contentName(page));
    mPageIndicator->selectedIndex = page;
    mLeftArrow->visible = page > 0;
    mRightArrow->visible = page + 1 < mPages->pageCount();
}

void SingleLevelSelect::openLevel(int packIndex, const LevelButton& button) {
    if (button.lock()) return Alert::open(Language::ALERT_LEVEL_LOCK_TITLE, Language::ALERT_LEVEL_LOCK_MSG);
    // The game scene plays whatever the visit stands at, so it opens only if the visit could move
    // there.
    if (visit().moveTo({packIndex, button.index()})) switchScene(SceneName::GAME_SINGLE, data());
}

void SingleLevelSelect::leaveForPackageList() {
    switchScene(packageListScene(), visit().packageListData());
}

}  // namespace ol
