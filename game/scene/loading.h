#pragma once

#include "framework/gpu/scene.h"
#include "game/ol.h"
#include "platform/display/image.h"

namespace ol {

/// The logo that shows while a scene loads. Its layout also settles the height of the busy indicator.
class Loading : public Scene {
public:
    using Scene::Scene;

    void layout(bool animated = false) override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<Image> mLogo;
};

}  // namespace ol
