/*
 * Lists the puzzle packages and acts on the row pressed: an unlocked package opens its level grid,
 * a locked one is offered for sale. The list is busy from the press until the scene changes or the
 * purchase is answered. The scroll position travels with the visit, so the player can return to
 * the same spot.
 */
#include "game/scene/single_main.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/events/vantrel_event_type.h"
#include "game/scene/arcade_data.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"

namespace ol {
namespace {

constexpr double BUSY_LIST_ALPHA = 0.8;

}  // namespace

void SingleMain::createChildren() {
    const auto backButton = addBackButton(*this);
    listen(*backButton, TRIGGERED, [this] { handleBack(); });
    mTitleText = addSceneTitle(*this);
    mMenu = add<Menu>();
    mMenu->y = backButton->bottom();

    mList = add<List<PuzzlePackageRenderer>>();
    mList->setValues(Config::PUZZLE_PACKAGES);
    mList->scrollToPosition(dataAs<PackageListData>().position);
    listen(*mList, TRIGGERED, [this](const Event<>& press) {
        // The list is disabled while a press is being handled, so a second one cannot start
        // another purchase.
        if (const auto* row = mList->rowOf(press); row && mList->enabled) handleRowPress(*row);
    });
}

void SingleMain::layout(bool /*animated*/) {
    mTitleText->setText(Language::SINGLE_MAIN_TITLE);
    updateMenu();
    placeList(*mList, mMenu->bottom(), listBottom());
    mList->refreshRows();
}

void SingleMain::update(const SceneUpdate* /*data*/) {
    // An update may arrive before the children have been made.
    if (!mList) return;
    updateMenu();
    mList->refreshRows();
}

void SingleMain::updateMenu() {
    mMenu->update();
}

void SingleMain::handleBack() {
    backScene();
}

double SingleMain::listBottom() const {
    return stageHeight();
}

void SingleMain::handleRowPress(const PuzzlePackageRenderer& row) {
    const PackagePtr pack = row.data()->package();
    setBusy(true);
    if (!pack->lock) return openPackage(pack);

    // The position is taken at the press, so that the answer can bring the list back to it however
    // long the purchase lasts.
    const auto answer = [this, position = mList->scrollPosition()](Purchase outcome) {
        handlePurchase(outcome, position);
    };
    dispatchBubbling(VantrelEventType::BUY_ITEM, {.pack = pack, .callback = whileAlive(answer)});
}

void SingleMain::openPackage(PackagePtr pack) {
    const auto visit = std::make_shared<PackageVisit>();
    visit->pack = std::move(pack);
    visit->position = mList->scrollPosition();
    // The list stays busy here, since the scene is being left; disposing of it releases the
    // indicator.
    switchScene(levelGridScene(), visit);
}

void SingleMain::handlePurchase(Purchase outcome, double position) {
    // The list is freed first, whatever the outcome, so it can be used again after a refusal too.
    setBusy(false);
    if (outcome != Purchase::Bought) return Alert::openPurchaseRefusal(outcome);
    // Refreshes the bought row and the menu before the scroll position is restored.
    update();
    mList->scrollToPosition(position);
}

void SingleMain::setBusy(bool busy) {
    mList->enabled = !busy;
    mList->alpha = busy ? BUSY_LIST_ALPHA : 1;
    if (busy) {
        showActivityIndicator();
    } else {
        hideActivityIndicator();
    }
}

}  // namespace ol
