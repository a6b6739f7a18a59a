/*
 * Reports each scene switch before making it, and lends the one shared activity indicator to the
 * scene that asks for it. Being a child of the scene is what marks the indicator as held.
 */
#include "game/scene/scene_with_background.h"

#include "game/app/vantrel.h"
#include "game/ui/activity_indicator.h"
#include "platform/display/animation_clock.h"

namespace ol {

void SceneWithBackground::switchScene(const std::string& name, SceneDataPtr data) {
    Vantrel::trackEvent("goto", name);
    Scene::switchScene(name, std::move(data));
}

void SceneWithBackground::hideActivityIndicator() {
    ActivityIndicator& indicator = *ActivityIndicator::shareInstance();
    // Another scene may have taken the indicator since; its animation must go on.
    if (indicator.parent() != this) return;
    animationClock().remove(indicator);
    removeChild(indicator);
}

void SceneWithBackground::dispose() {
    hideActivityIndicator();
    Scene::dispose();
}

void SceneWithBackground::showActivityIndicator() {
    const auto& indicator = ActivityIndicator::shareInstance();
    // A second call while the indicator is held here must not add it to the clock again.
    if (indicator->parent() == this || !alive()) return;
    indicator->x = stageWidth() / 2;
    animationClock().add(*indicator);
    addChild(indicator);
}

}  // namespace ol
