#pragma once

#include "framework/gpu/scene.h"
#include "game/ol.h"

namespace ol {

/// The base of the game's screens: it counts every switch as a page view, and can show the busy indicator.
class SceneWithBackground : public Scene {
public:
    explicit SceneWithBackground(SceneDataPtr data = nullptr) : Scene(std::move(data)) {}

    void switchScene(const std::string& name, SceneDataPtr data = nullptr) override;

    /// Does nothing unless this scene holds the indicator.
    void hideActivityIndicator();

    /// This edition shows no advertisements: these do nothing, and the callback is never called.
    void showAd(std::string_view /*type*/, std::string_view /*position*/, const Callback& /*callback*/ = {}) {
    }
    void hideAd(std::string_view /*type*/) {}

    /// The indicator leaves first, so that it stays usable for the next scene.
    void dispose() override;

protected:
    /// Takes the indicator from whichever scene holds it.
    void showActivityIndicator();
};

/// The base of the screens that have a place for advertisements.
class SceneWithAds : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;
};

}  // namespace ol
