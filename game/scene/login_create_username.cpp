/*
 * Adds a user name and a password typed twice to the account form, and sends them upwards in an
 * event with the address from the scene's data. After each change of text the base runs first, and
 * the ready mark then takes its colour from the continue button. The event's callback reports that
 * the user exists and leads the player back to the name field.
 */
#include "game/scene/login_create_username.h"

#include "framework/events/game_event_type.h"
#include "game/config/language.h"
#include "game/ui/alert.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double COLUMN_TOP = 50;
constexpr Color NOT_READY_COLOR = 0x333333;
constexpr Color READY_COLOR = 0x1CD350;

}  // namespace

void LoginCreateUsername::createChildren() {
    AccountForm::createChildren();
    mTop = COLUMN_TOP;
    _titleText->setText(Language::LOGIN_USERNAME_TITLE);
    _usernameInput = addInput();
    _passwordText = addTitle(Language::LOGIN_PASSWORD_TITLE);
    _passwordInput = addInput(true);
    _passwordVerifyText = addTitle(Language::LOGIN_PASSWORDVERIFY_TITLE);
    _passwordVerifyInput = addInput(true);

    _readyImage = mControls->add<Image>(commonTexture("password-ready"));
    _readyImage->color = NOT_READY_COLOR;
    // The mark lies over the end of the last field, where a touch should still reach the field.
    _readyImage->touchable = false;
}

void LoginCreateUsername::proceed() {
    dispatchBubbling(GameEventType::CREATE_EMAIL_PLAYER,
                     {.username = _usernameInput->text(),
                      .email = dataAs<EmailData>().email,
                      .password = _passwordVerifyInput->text(),
                      .callback = whileAlive([this] { handleCreateUsername(); })});
}

void LoginCreateUsername::handleTextInputChange() {
    AccountForm::handleTextInputChange();
    _readyImage->color = _contiuneButton->enabled ? READY_COLOR : NOT_READY_COLOR;
}

void LoginCreateUsername::placeControls(double inputWidth) {
    AccountForm::placeControls(inputWidth);
    const Rect field = _passwordVerifyInput->bounds();
    // In a field 30 high the mark's centre is 15 from the right edge, as far as from the top and
    // bottom.
    _readyImage->centerAt(field.right() - field.height / 2, field.center().y);
}

bool LoginCreateUsername::vaildateUsername() const {
    // The second password needs no length test, since it must equal the first.
    return isLongEnough(*_usernameInput) && isLongEnough(*_passwordInput) &&
           _passwordInput->text() == _passwordVerifyInput->text();
}

void LoginCreateUsername::handleCreateUsername() {
    setWaiting(false);
    Alert::open(Language::OOPS, Language::ALERT_USER_EXIST, Language::CONTINUE,
                whileAlive([this] { _usernameInput->setFocus(); }));
}

}  // namespace ol
