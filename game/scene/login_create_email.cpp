/*
 * Takes an e-mail address, asks the player service whether it is registered, and carries it on to
 * the password scene or to the new account scene. A second button asks for a password reset for
 * the same address. The answers come through callbacks that end the waiting state before they do
 * anything else. The reset button copies its enabled state from the continue button, so one input
 * rule governs both.
 */
#include "game/scene/login_create_email.h"

#include "framework/services/player_service.h"
#include "framework/utils/string_util.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double RESET_GAP = 10;
constexpr double RESET_LABEL_SIZE = 12;

}  // namespace

void LoginCreateEmail::layout(bool /*animated*/) {
    _contiuneButton->setText(Language::CONTINUE);
    _resetButton->setText(Language::LOGIN_RESET_BUTTON);
}

void LoginCreateEmail::createChildren() {
    // The base has to run first, as the lines below use its controls and title.
    AccountForm::createChildren();
    _backButton = addBackButton(*mControls);
    listen(*_backButton, TRIGGERED, [this] { backScene(); });

    _titleText->setText(Language::LOGIN_EMAIL_TITLE);
    _emailInput = addInput();

    _resetButton = mControls->add<CustomButton>("", "small-blue");
    _resetButton->label().fontSize = points(RESET_LABEL_SIZE);
    _resetButton->enabled = false;
    listen(*_resetButton, TRIGGERED, [this] { resetPassword(); });
}

// The length is tested first, so a text that is too short never reaches the address check.
bool LoginCreateEmail::vaildateInput() const {
    return isLongEnough(*_emailInput) && validateEmail(_emailInput->text());
}

void LoginCreateEmail::proceed() {
    PlayerService::checkEmail(_emailInput->text(), whileAlive([this](std::optional<bool> registered) {
                                  handleCheckEmail(registered);
                              }));
}

void LoginCreateEmail::handleTextInputChange() {
    // The base goes first so that the state copied below belongs to the new text.
    AccountForm::handleTextInputChange();
    _resetButton->enabled = _contiuneButton->enabled;
}

void LoginCreateEmail::placeControls(double inputWidth) {
    AccountForm::placeControls(inputWidth);
    centerAcross(*_resetButton, _contiuneButton->bottom() + points(RESET_GAP));
}

void LoginCreateEmail::handleCheckEmail(std::optional<bool> registered) {
    setWaiting(false);
    // An empty optional means that no answer was obtained, so the player stays on this form. True
    // leads to the password scene and false to the new account scene.
    if (!registered) return Alert::open(Language::OOPS, Language::ALERT_CONNECTION_ERROR);
    const auto next = std::make_shared<EmailData>();
    next->email = _emailInput->text();
    switchScene(*registered ? SceneName::LOGIN_CREATE_PASSWORD : SceneName::LOGIN_CREATE_USERNAME, next);
}

void LoginCreateEmail::resetPassword() {
    // The rule is tested again here, so the request does not depend on the button's state alone.
    if (!vaildateInput()) return;
    setWaiting(true);
    PlayerService::sendResetPassword(_emailInput->text(),
                                     whileAlive([this](bool sent) { handleResetPassword(sent); }));
}

void LoginCreateEmail::handleResetPassword(bool sent) {
    setWaiting(false);
    if (sent) {
        Alert::open("", Language::ALERT_PASSWORD_RESET);
    } else {
        Alert::open(Language::OOPS, Language::ALERT_EMAIL_NOT_FOUND);
    }
}

}  // namespace ol
