/*
 * Adds to the package list a button that leads to the login scene, which is also where the back
 * action goes. The button has to be placed before the strip, because `listBottom` measures from
 * the button's position.
 */
#include "game/scene/single_only_main.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol {

void SingleOnlyMain::createChildren() {
    SingleMain::createChildren();
    mPlayOnlineButton = add<CustomButton>();
    centerAcross(*mPlayOnlineButton,
                 stageHeight() - Config::getAdOffset() - points(SCREEN_EDGE) - mPlayOnlineButton->height());
    listen(*mPlayOnlineButton, TRIGGERED, [this] { switchScene(SceneName::LOGIN); });

    const auto strip = addStrip(*this, stageWidth());
    strip->y = listBottom();
}

void SingleOnlyMain::layout(bool animated) {
    SingleMain::layout(animated);
    mPlayOnlineButton->setText(Language::SINGLE_MAIN_ONLY_BUTTON);
    mPlayOnlineButton->setTitleText(Language::LOGIN_ONLINE_TITLE);
}

void SingleOnlyMain::updateMenu() {
    mMenu->update(true);
}

void SingleOnlyMain::handleBack() {
    switchScene(SceneName::LOGIN);
}

// Reads the button's `y`, so it holds good only once `createChildren` has placed the button.
double SingleOnlyMain::listBottom() const {
    return mPlayOnlineButton->y - Config::getAdOffset() - points(SCREEN_EDGE);
}

}  // namespace ol
