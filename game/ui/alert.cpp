/*
 * Keeps one message box per run and puts it on top of the dialog root with new texts, a new
 * callback and a new opening number. Closing takes the box off the stage first and calls the
 * callback last, so the callback is free to open the next message.
 */
#include "game/ui/alert.h"

#include "game/config/language.h"
#include "game/ui/themed_controls.h"
#include "platform/display/native_stage.h"
#include "platform/runtime/runtime.h"

namespace ol {

namespace {

constexpr Color BACKDROP_COLOR = 0x999999;

std::shared_ptr<Alert>& instance() {
    return perRun<std::shared_ptr<Alert>>();
}

// A type of its own, since `perRun` is asked by type and a bare number could be mixed up with
// another counter.
struct Openings {
    unsigned count = 0;
};

}  // namespace

void Alert::open(std::string title, std::string message, std::string button, Callback callback) {
    const auto root = dialogRoot();
    if (!root) return;

    std::shared_ptr<Alert>& box = instance();
    if (!box || !box->alive()) box.reset(new Alert);
    // Has to come before the texts: the constructor makes no fields, and they exist only after
    // `createChildren` has run.
    root->addChild(box);
    box->mTitle->setText(std::move(title));
    box->mMsg->setText(std::move(message));
    box->mButton_1->setText(std::move(button));
    box->mCallback = std::move(callback);
    // Counted outside the box, so a new box does not start again. The first opening is 1, which
    // keeps 0 free for "none".
    box->mOpening = ++perRun<Openings>().count;
    nativeStage().setFocus(nullptr);  // Nothing can be typed into the screen beneath.
}

void Alert::openPurchaseRefusal(Purchase outcome) {
    if (outcome == Purchase::Short) return open(Language::STORE_ALERT_TITLE, Language::STORE_ALERT_MSG);
    if (outcome == Purchase::Refused) open(Language::OOPS, Language::ALERT_CONNECTION_ERROR);
}

void Alert::close(bool dispose) {
    // When disposing, the shared pointer is emptied before the callback runs, so an `open` from
    // there makes a fresh box. The local pointer keeps this one alive until the end.
    const std::shared_ptr<Alert> box = dispose ? std::exchange(instance(), nullptr) : instance();
    if (!box) return;
    box->removeFromParent(dispose);
    // A copy, since the callback may open the kept box with another one.
    if (const Callback callback = box->mCallback) callback();
}

unsigned Alert::showing() {
    const std::shared_ptr<Alert>& box = instance();
    return box && box->parent() ? box->mOpening : 0;
}

void Alert::createChildren() {
    const double margin = points(10);
    const double panelWidth = DIALOG_SHARE_OF_WIDTH * stageWidth();

    setBackgroundColor(BACKDROP_COLOR);
    mBackground = addPanel(*this);
    mTitle = addLabel(*this, panelWidth - 2 * margin, points(40), "", 20);
    mMsg = addLabel(*this, panelWidth - 2 * margin, points(100), "", 15);
    mButton_1 = add<CustomButton>();
    listen(*mButton_1, TRIGGERED, [this] { handlButtonTriggle(); });

    // Four margins: above the title, under each text and under the button.
    mBackground->setSize(panelWidth, mTitle->height() + mMsg->height() + mButton_1->height() + 4 * margin);
    mBackground->centerAt(stageWidth() / 2, stageHeight() / 2);
    mTitle->moveTo(mBackground->x + margin, mBackground->y + margin);
    mMsg->moveTo(mTitle->x, mTitle->bottom() + margin);
    mButton_1->moveTo((stageWidth() - mButton_1->width()) / 2, mMsg->bottom() + margin);
}

}  // namespace ol
