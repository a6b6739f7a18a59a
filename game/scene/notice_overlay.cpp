#include "game/scene/notice_overlay.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/entrance.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double LOGO_SCALE = 0.5;
/// From the button's top to the bottom of the stage, in its place and before it rises.
constexpr double BUTTON_RISE = 120;
constexpr double BUTTON_DEPTH = 10;

}  // namespace

void NoticeOverlay::createChildren() {
    mLogo = add<Image>(commonTexture(Config::LOGO_IMAGE));
    mLogo->scaleX = mLogo->scaleY = LOGO_SCALE;

    // Placed here, since a layout during the show would bring it on before its time.
    mContinueButton = add<CustomButton>();
    centerAcross(*mContinueButton, stageHeight() - points(BUTTON_RISE));
    listen(*mContinueButton, TRIGGERED, [this] { removeOverlayScene(); });
}

void NoticeOverlay::layout(bool /*animated*/) {
    mLogo->setTexture(commonTexture(Config::LOGO_IMAGE));
    mContinueButton->setText(Language::CONTINUE);
}

void NoticeOverlay::riseContinueButton(double delay) {
    riseIn(*mContinueButton, delay, BUTTON_DEPTH, whileAlive([this] { SceneWithBackground::show(); }));
}

}  // namespace ol
