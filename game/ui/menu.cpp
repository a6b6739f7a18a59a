/*
 * Builds the bar in `init` and refreshes it in `update`, which has to be called again whenever the
 * language, the balance or the connection may have changed. A press on a button leaves as an event
 * of the menu itself, so the menu needs no knowledge of the screens it opens.
 */
#include "game/ui/menu.h"

#include "framework/app/online_game_application.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/theme.h"

namespace ol {

namespace {

constexpr double CAPTION_SIZE = 6;
/// At both sides, in stage units on every device.
constexpr double MARGIN = 5;
/// The buttons abut, so their captions keep this far from their sides, off each other and off the edge.
constexpr double CAPTION_PADDING = 3;

}  // namespace

template <class Payload>
std::shared_ptr<MainButton> Menu::addButton(std::string_view type, EventType<Payload> request) {
    // `update` replaces this caption at the end of `init`.
    auto button = add<MainButton>(type, "test", CAPTION_SIZE);
    button->y = points(2);
    button->title->padding = points(CAPTION_PADDING);
    listen(*button, TRIGGERED, [this, request] { dispatchBubbling(request); });
    return button;
}

void Menu::update(bool help) {
    // The strip is the first part `init` makes, so without it the buttons are null as well.
    if (!mStrip) return;
    mFreeButton->setTitleText(Language::FREE);
    mStoreButton->setTitleText(Language::STORE_TITLE);
    mSettingsButton->setTitleText(Language::SETTING_TITLE);
    mHelpButton->setTitleText(Language::TUTORIAL_TITLE);

    mHelpButton->visible = help;
    mFreeButton->enabled = MobileApplication::internetAvailable();
    // Without an account the balance keeps what it last showed, "0" at first.
    if (const AccountPtr& account = OnlineGameApplication::account) mBalance->setValue(account->credit);

    // Runs leftwards from the right edge: with a stage 320 wide and buttons of 40, the settings
    // are at 275, then 235, 195 and the help at 155. The step is the width of the button just
    // placed, so they abut only if equally wide. The help comes last, and hiding it leaves no gap.
    double left = stageWidth() - MARGIN - mSettingsButton->width();
    for (const auto& button : {mSettingsButton, mFreeButton, mStoreButton, mHelpButton}) {
        button->x = left;
        left -= button->width();
    }
}

Rect Menu::localBounds() const {
    return mStrip ? Rect{0, 0, mStrip->right(), mStrip->bottom()} : Rect{};
}

void Menu::init() {
    mStrip = addStrip(*this, stageWidth());
    const auto icon = add<Image>(commonTexture("icon-credit"));
    mBalance = add<AnimatedTextField>(0, 0, "0", Config::FONT, points(15), Palette::TEXT);
    mBalance->hAlign = HAlign::Left;
    // Its box becomes half a stage wide, and must not catch touches.
    mBalance->touchable = false;
    mStoreButton = addButton("store", VantrelEventType::OPEN_STORE);
    mFreeButton = addButton("free", VantrelEventType::OPEN_FREE);
    mSettingsButton = addButton("settings", VantrelEventType::OPEN_SETTING);
    mHelpButton = addButton("help", VantrelEventType::OPEN_TUTORIAL);

    // One button stands for the whole row, giving the line for the icon, the balance and the
    // strip.
    const Rect row = mSettingsButton->bounds();
    icon->centerAt(MARGIN + icon->width() / 2, row.center().y);
    mBalance->moveTo(icon->right() + points(4), row.y);
    mBalance->setSize(stageWidth() / 2, row.height);
    mStrip->y = row.bottom();
    update();
}

}  // namespace ol
