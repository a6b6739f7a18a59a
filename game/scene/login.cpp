/*
 * Shows the logo above a group of three choices, two that need the internet and one that does not.
 * The buttons share one listener on their group, which hides the choices, shows the busy indicator
 * and then acts on the button that was pressed. Layout and update both set the online buttons by
 * whether the internet can be reached. The e-mail and offline choices switch the scene, while the
 * Facebook choice sends an event whose callback brings the choices back.
 */
#include "game/scene/login.h"

#include "framework/app/mobile_application.h"
#include "framework/events/game_event_type.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double TITLE_SIZE = 12;
constexpr double TITLE_HEIGHT = 40;
constexpr double LABEL_SIZE = 15;
/// The choices begin half of this above the middle of the stage.
constexpr double CHOICES_HEIGHT = 236;
constexpr double BUTTON_GAP = 10;
constexpr double LOGO_GAP = 5;

}  // namespace

void Login::createChildren() {
    mLogoImage = add<Image>(commonTexture(Config::LOGO_IMAGE));

    mChoices = add<Sprite>();
    mOnlineTitleText = addLabel(*mChoices, stageWidth(), points(TITLE_HEIGHT), Language::LOGIN_ONLINE_TITLE,
                                TITLE_SIZE, Palette::GREY);
    mFacebookLoginButton = addFacebookLoginButton(*mChoices);
    // The captions given at creation last until layout sets its own.
    mEmailLogin = mChoices->add<CustomButton>(Language::LOGIN_EMAIL_LOGIN_BUTTON, "green");
    mOfflineTitleText = addLabel(*mChoices, stageWidth(), points(TITLE_HEIGHT), Language::LOGIN_OFFLINE_TITLE,
                                 TITLE_SIZE, Palette::GREY);
    mPlayButton = mChoices->add<CustomButton>(Language::LOGIN_ARCADE_BUTTON, "red");

    for (const auto& button : {mFacebookLoginButton, mEmailLogin, mPlayButton}) {
        button->label().fontSize = points(LABEL_SIZE);
    }
    // The presses bubble up from the buttons, so the event's target is the button and not this
    // group.
    listen(*mChoices, TRIGGERED, [this](const Event<>& press) { handleButtonTriggle(press); });
    enableOnlineButtons(false);
}

void Login::layout(bool /*animated*/) {
    mLogoImage->setTexture(commonTexture(Config::LOGO_IMAGE));
    mFacebookLoginButton->setTitleText(Language::LOGIN_FACEBOOK_BUTTON);
    mEmailLogin->setTitleText(Language::LOGIN_EMAIL_BUTTON);
    mPlayButton->setTitleText(Language::LOGIN_PLAY_BUTTON);

    // On a stage 480 points high the choices begin at 122 and the logo ends at 117, whatever its
    // height.
    const double top = (stageHeight() - points(CHOICES_HEIGHT)) / 2;
    centerAcross(*mLogoImage, top - points(LOGO_GAP) - mLogoImage->height());
    centerAcross(*mOnlineTitleText, top);
    centerAcross(*mFacebookLoginButton, mOnlineTitleText->bottom());
    centerAcross(*mEmailLogin, mFacebookLoginButton->bottom() + points(BUTTON_GAP));
    centerAcross(*mOfflineTitleText, mEmailLogin->bottom());
    centerAcross(*mPlayButton, mOfflineTitleText->bottom());
    enableOnlineButtons(MobileApplication::internetAvailable());
}

void Login::update(const SceneUpdate* /*data*/) {
    // The choices are missing until the children are created. A scene that is not active keeps its
    // online buttons off even with a connection.
    if (mChoices) enableOnlineButtons(activated() && MobileApplication::internetAvailable());
}

void Login::handleButtonTriggle(const Event<>& press) {
    // This comes before the dispatch, because the callback shows the choices again and would be
    // undone if it ran at once.
    mChoices->visible = false;
    showActivityIndicator();
    if (press.target == mFacebookLoginButton.get()) {
        dispatchBubbling(GameEventType::LOGIN_FACEBOOK,
                         {.callback = whileAlive([this] { handleFacebookLogin(); })});
    } else if (press.target == mEmailLogin.get()) {
        switchScene(SceneName::LOGIN_CREATE_EMAIL);
    } else {
        // Every target other than the two online buttons ends here.
        switchScene(SceneName::MAIN_SINGLE_ONLY);
    }
}

void Login::handleFacebookLogin() {
    mChoices->visible = true;
    hideActivityIndicator();
}

void Login::enableOnlineButtons(bool enabled) {
    mFacebookLoginButton->enabled = mEmailLogin->enabled = enabled;
}

}  // namespace ol
