/*
 * Keeps one result dialog per run, which `open` puts on top of the dialog root, fades in and
 * fills. A button stores its choice and, apart from `MoreGames`, closes the dialog, and `close`
 * hands the stored choice to the callback. The callback and the choice live in the dialog, so a
 * dialog that is kept has both set anew at each opening.
 */
#include "game/ui/alert_game_complete.h"

#include "framework/app/mobile_application.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/scene_parts.h"
#include "game/ui/themed_controls.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

constexpr double FADE_SECONDS = 1;
constexpr double BACKDROP_ALPHA = 0.7;
constexpr double MARGIN = 10;
constexpr double TITLE_SIZE = 20;
constexpr double TITLE_HEIGHT = 32;
constexpr double MESSAGE_SIZE = 15;
constexpr double MESSAGE_HEIGHT = 28;
constexpr double CHOICE_PITCH = 64;
constexpr double LOWER_BUTTON_LABEL_SIZE = 14;

std::shared_ptr<AlertGameComplete>& instance() {
    return perRun<std::shared_ptr<AlertGameComplete>>();
}

}  // namespace

void AlertGameComplete::open(std::string title, std::string message,
                             const std::optional<PuzzleResult>& results, ChoiceCallback callback) {
    const auto root = dialogRoot();
    if (!root) return;

    std::shared_ptr<AlertGameComplete>& dialog = instance();
    if (!dialog || !dialog->alive()) dialog.reset(new AlertGameComplete);
    root->addChild(dialog);
    // Full opacity is set first because the fade starts at 0 and runs to the present value, which
    // a kept dialog may still have from an unfinished fade.
    dialog->alpha = 1;
    tween(*dialog, FADE_SECONDS).from(&DisplayObject::alpha, 0);
    // Needs the dialog to have been added above, as the fields that it fills are made in
    // `createChildren`.
    dialog->present(std::move(title), std::move(message), results);
    dialog->mCallback = std::move(callback);
    // Forgets the choice of an earlier opening, so that closing without a press reports `None`.
    dialog->mChoice = Choice::None;
}

void AlertGameComplete::close(bool andDispose) {
    const auto dialog = andDispose ? std::exchange(instance(), nullptr) : instance();
    if (!dialog) return;
    dialog->removeFromParent(andDispose);
    // Called through a copy, since the callback may open the kept dialog again and so replace
    // `mCallback`.
    if (const ChoiceCallback callback = dialog->mCallback) callback(dialog->mChoice);
}

void AlertGameComplete::createChildren() {
    const double margin = points(MARGIN);
    const double panelWidth = DIALOG_SHARE_OF_WIDTH * stageWidth();
    setBackgroundAlpha(BACKDROP_ALPHA);
    const auto card = add<Sprite>();
    // Added first so that it lies behind the rest of the card, but sized last, when the position
    // of the lowest button is known.
    const auto panel = addPanel(*card);

    mTitle = addLabel(*card, panelWidth - 2 * margin, points(TITLE_HEIGHT), "", TITLE_SIZE);
    centerAcross(*mTitle, margin);
    mIcon = card->add<Image>(commonTexture("icon-result-play"));
    centerAcross(*mIcon, mTitle->bottom() + margin);
    mMessage = addLabel(*card, mTitle->width(), points(MESSAGE_HEIGHT), "", MESSAGE_SIZE, Palette::GREY);
    centerAcross(*mMessage, mIcon->bottom() + margin);

    const auto replay = card->add<CustomButton>("", "reload");
    centerAcross(*replay, mMessage->bottom() + margin);
    const auto leave = card->add<CustomButton>("", "close");
    // The replay button is centred, and its neighbours are set from it by equal steps: with replay
    // at 140 and one unit to a point, they start at 76 and 204.
    leave->moveTo(replay->x - points(CHOICE_PITCH), replay->y);
    const auto next = card->add<CustomButton>("", "next");
    next->moveTo(replay->x + points(CHOICE_PITCH), replay->y);

    mSocialLoginButton = addFacebookLoginButton(*card);
    mMoreGamesButton = card->add<CustomButton>(Language::MAIN_BUTTON_MORE, "green");
    // Both buttons get the same place, because `present` shows only one of them.
    for (const auto& button : {mSocialLoginButton, mMoreGamesButton}) {
        button->label().fontSize = points(LOWER_BUTTON_LABEL_SIZE);
        centerAcross(*button, replay->bottom() + margin);
    }

    panel->setSize(panelWidth, mMoreGamesButton->bottom() + 2 * margin);
    centerAcross(*panel, 0);
    // The card moves as a whole, so the positions inside it count from its own top: a stage of 480
    // and a panel of 300 put it at 90.
    card->y = (stageHeight() - panel->height()) / 2;

    offer(*leave, Choice::Close);
    offer(*replay, Choice::Replay);
    offer(*next, Choice::Next);
    offer(*mSocialLoginButton, Choice::SocialLogin);
    offer(*mMoreGamesButton, Choice::MoreGames);
}

void AlertGameComplete::offer(Button& button, Choice choice) {
    listen(button, TRIGGERED, [this, choice] {
        mChoice = choice;
        // The dialog stays open with `MoreGames` stored, and this is what the callback gets if the
        // dialog is then closed without another press.
        if (choice == Choice::MoreGames) return dispatchBubbling(VantrelEventType::OPEN_MOREGAME);
        close();
    });
}

void AlertGameComplete::present(std::string title, std::string message,
                                const std::optional<PuzzleResult>& results) {
    mTitle->setText(std::move(title));
    mMessage->setText(std::move(message));
    // Without a finished result the icon is left as it is.
    if (results && results->finish) {
        mIcon->setTexture(commonTexture(results->isPerfect() ? "icon-result-star" : "icon-result-play"));
    }
    // Without a connection the login button can still be seen but not pressed. This is checked
    // only at each opening, not while the dialog is up.
    mSocialLoginButton->enabled = MobileApplication::internetAvailable();
    mSocialLoginButton->visible = Config::STANDALONE;
    mMoreGamesButton->visible = !Config::STANDALONE;
}

}  // namespace ol
