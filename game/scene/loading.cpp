/*
 * Centres the shared busy indicator on the stage and puts the logo's top edge at mid-height, with
 * a fresh texture at each layout.
 */
#include "game/scene/loading.h"

#include "game/config/config.h"
#include "game/ui/activity_indicator.h"
#include "game/ui/theme.h"

namespace ol {

void Loading::layout(bool /*animated*/) {
    ActivityIndicator::shareInstance()->moveTo(stageWidth() / 2, stageHeight() / 2);
    // The indicator needs no logo.
    if (!mLogo) return;
    mLogo->setTexture(commonTexture(Config::LOGO_IMAGE));
    mLogo->readjustSize();
    mLogo->moveTo((stageWidth() - mLogo->width()) / 2, stageHeight() / 2);
}

void Loading::createChildren() {
    mLogo = add<Image>(commonTexture(Config::LOGO_IMAGE));
}

}  // namespace ol
