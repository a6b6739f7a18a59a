/*
 * Builds the store overlay downwards: title, balance, tabs, then two lists that share one area, of
 * which `selectTab` shows one. The tabs start under the balance and the lists under the tabs, so
 * the order of creation matters. A press on a row leaves the scene as a bubbling event, and its
 * answer comes back to `handlePurchase` or `handleOfferOpened`; the video offer alone goes out
 * without a callback. The enabled flag of the packages list is the lock for both lists.
 */
#include "game/scene/store.h"

#include "framework/app/online_game_application.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/events/overlay_data.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double RINGS_TOP = 30;
constexpr double RINGS_HEIGHT = 32;
constexpr double BALANCE_SIZE = 15;
constexpr double BALANCE_GAP = 4;
constexpr double TAB_WIDTH = 150;
constexpr double TAB_HEIGHT = 40;
constexpr double TAB_TEXT_SIZE = 15;
/// In stage units on every device.
constexpr double GAP_UNDER_TABS = 10;
constexpr double BUSY_LIST_ALPHA = 0.5;

}  // namespace

void Store::createChildren() {
    listen(*addBackButton(*this), TRIGGERED, [this] { dispatchBubbling(VantrelEventType::CLOSE_STORE); });
    mTitleText = addSceneTitle(*this);
    const double tabsTop = createRingsLine();
    createLists(createTabs(tabsTop) + GAP_UNDER_TABS);

    // The tab that the data asks for comes first, so that `update` can still fall back to the
    // packages when no credits can be earned.
    selectTab(dataAs<StoreData>().type);
    update();
}

// Icon and number meet around the middle of the stage. With 320 units at one to a point, the icon
// ends at 160, and the number starts at 164 and is 156 wide, which takes it exactly to the right
// edge.
double Store::createRingsLine() {
    const double middle = stageWidth() / 2;
    mBalance = add<AnimatedTextField>(middle - points(BALANCE_GAP), points(RINGS_HEIGHT), "0", Config::FONT,
                                      points(BALANCE_SIZE), Palette::TEXT);
    mBalance->hAlign = HAlign::Left;
    mBalance->touchable = false;
    mBalance->moveTo(middle + points(BALANCE_GAP), points(RINGS_TOP));

    const auto icon = add<Image>(commonTexture("icon-credit"));
    icon->centerAt(middle - icon->width() / 2, mBalance->bounds().center().y);
    return mBalance->bottom();
}

// The two tabs touch at the middle: on the same 320 units they cover 10 to 160 and 160 to 310.
double Store::createTabs(double top) {
    const auto upperStrip = addStrip(*this, stageWidth());
    upperStrip->y = top;
    mPackagesTab = addTab(StoreTab::Packages, stageWidth() / 2 - points(TAB_WIDTH), upperStrip->bottom());
    mCreditsTab = addTab(StoreTab::Credits, stageWidth() / 2, upperStrip->bottom());
    const auto lowerStrip = addStrip(*this, stageWidth());
    lowerStrip->y = mCreditsTab.caption->bottom();
    return lowerStrip->bottom();
}

Store::Tab Store::addTab(StoreTab tab, double left, double top) {
    const auto caption = addLabel(*this, points(TAB_WIDTH), points(TAB_HEIGHT), "", TAB_TEXT_SIZE);
    caption->moveTo(left, top);

    // The caption only shows the text and the colour of the tab. This invisible button of the same
    // size lies over it and takes the press.
    const auto pressArea = add<Button>(commonTexture("transparent"));
    pressArea->setSize(caption->width(), caption->height());
    pressArea->moveTo(left, top);
    listen(*pressArea, TRIGGERED, [this, tab] { selectTab(tab); });
    return {caption, pressArea};
}

// Both lists get the same rectangle, down to the room kept for the ad, since only one is visible
// at a time.
void Store::createLists(double top) {
    const double bottom = stageHeight() - Config::getAdOffset();

    mPackagesList = add<List<StorePuzzlePackageRenderer>>();
    mPackagesList->setValues(Config::STORE_PACKAGES_DATA);
    placeList(*mPackagesList, top, bottom);
    listen(*mPackagesList, TRIGGERED, [this](const Event<>& press) {
        const auto* row = mPackagesList->rowOf(press);
        if (row && mPackagesList->enabled) buyItem(*row->data());
    });

    mCreditsList = add<List<IAPItemRenderer>>();
    if (Config::STORE_IAP_ARRAY) mCreditsList->setValues(*Config::STORE_IAP_ARRAY);
    placeList(*mCreditsList, top, bottom);
    listen(*mCreditsList, TRIGGERED, [this](const Event<>& press) {
        const auto* row = mCreditsList->rowOf(press);
        // Checks the packages list on purpose of the shared lock: no offer is requested while a
        // purchase waits for its answer.
        if (row && mPackagesList->enabled) requestFreeRings(*row->data());
    });
}

void Store::layout(bool /*animated*/) {
    mTitleText->setText(Language::STORE_TITLE);
    mPackagesTab.caption->setText(Language::STORE_BUTTON_PACKAGE);
    mCreditsTab.caption->setText(Language::STORE_BUTTON_CREDIT);
    mPackagesList->refreshRows();
    mCreditsList->refreshRows();
}

void Store::update(const SceneUpdate* /*data*/) {
    // The credits list is the last member to be made, so once it exists, everything used below
    // exists too.
    if (!mCreditsList) return;
    showBalance();
    // An answer may have settled a purchase or brought the server's counts: the rows and badges follow.
    mPackagesList->setValues(Config::STORE_PACKAGES_DATA);

    const bool canEarn = MobileApplication::internetAvailable() && Config::STORE_IAP_ARRAY;
    // Caption and press area are separate objects, so both are switched. Hiding the caption alone
    // would leave an unseen button that still selects the tab.
    mCreditsTab.caption->visible = mCreditsTab.pressArea->enabled = canEarn;
    if (!canEarn) selectTab(StoreTab::Packages);
}

void Store::selectTab(StoreTab tab) {
    const bool packages = tab == StoreTab::Packages;
    mPackagesList->visible = packages;
    mCreditsList->visible = !packages;
    mPackagesTab.caption->color = packages ? Palette::RED : Palette::GREY;
    mCreditsTab.caption->color = packages ? Palette::GREY : Palette::RED;
}

// Without an account the number stays as it was, which is "0" at first.
void Store::showBalance() {
    if (const AccountPtr& account = OnlineGameApplication::account) mBalance->setValue(account->credit);
}

void Store::buyItem(const StoreRow& item) {
    // A row without an id, without a cost or with a cost of 0 cannot be bought, and a press on it
    // is ignored.
    if (item.id().empty() || item.cost().value_or(0) == 0) return;

    // The scroll position is noted at the press, so that the list can return to it after its rows
    // are replaced.
    const auto answer = [this, position = mPackagesList->scrollPosition()](Purchase outcome) {
        handlePurchase(outcome, position);
    };
    // Locked before the event goes out: if the answer came during the dispatch, locking afterwards
    // would leave the list disabled for good.
    mPackagesList->enabled = false;
    dispatchBubbling(VantrelEventType::BUY_ITEM, {.pack = item, .callback = whileAlive(answer)});
}

void Store::handlePurchase(Purchase outcome, double position) {
    // Every outcome unlocks the list, but only `Bought` goes on to renew the balance and the rows.
    mPackagesList->enabled = true;
    if (outcome != Purchase::Bought) return Alert::openPurchaseRefusal(outcome);

    showBalance();
    mPackagesList->setValues(Config::STORE_PACKAGES_DATA);
    mPackagesList->scrollToPosition(position);
}

void Store::requestFreeRings(const FreeCoinRow& offer) {
    if (offer.id.empty()) return;
    // Returns before the list is dimmed, because this event has no callback that could undo it.
    if (offer.id == FreeCoinRow::VIDEO) return dispatchBubbling(VantrelEventType::OPEN_FREE);

    mCreditsList->alpha = BUSY_LIST_ALPHA;
    showActivityIndicator();
    // The value in the answer is not used: an empty one restores the list in the same way.
    const auto answer = [this](const std::optional<std::string>& /*watchedRow*/) { handleOfferOpened(); };
    dispatchBubbling(VantrelEventType::BUY_CREDIT, {.id = offer.id, .callback = whileAlive(answer)});
}

void Store::handleOfferOpened() {
    mCreditsList->alpha = 1;
    hideActivityIndicator();
    showBalance();
    mCreditsList->refreshRows();
}

}  // namespace ol
