/*
 * Adds a password field to the account form and sends the typed password upwards in an event,
 * together with the address from the scene's data. The event's callback clears the field and
 * reports the error.
 */
#include "game/scene/login_create_password.h"

#include "framework/events/game_event_type.h"
#include "game/config/language.h"
#include "game/ui/alert.h"

namespace ol {

void LoginCreatePassword::layout(bool /*animated*/) {
    _contiuneButton->setText(Language::LOGIN_LOGIN_BUTTON);
}

void LoginCreatePassword::createChildren() {
    AccountForm::createChildren();
    _titleText->setText(Language::LOGIN_PASSWORD_TITLE);
    _passwordInput = addInput(true);
}

void LoginCreatePassword::proceed() {
    dispatchBubbling(GameEventType::LOGIN_EMAIL, {.email = dataAs<EmailData>().email,
                                                  .password = _passwordInput->text(),
                                                  .callback = whileAlive([this] { handleLoginEmail(); })});
}

void LoginCreatePassword::handleLoginEmail() {
    _passwordInput->setText("");
    setWaiting(false);
    // The focus goes back to the field once the alert is answered, not while it is open.
    Alert::open(Language::OOPS, Language::ALERT_PASSWORD_ERROR, Language::OK,
                whileAlive([this] { _passwordInput->setFocus(); }));
}

}  // namespace ol
