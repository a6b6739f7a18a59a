#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/ol.h"
#include "platform/display/image.h"

namespace ol {

/// The one backdrop: faint rings that drift to the right behind every scene while it is on the animation
/// clock.
class Background : public BasicSprite {
public:
    static const std::shared_ptr<Background>& instance();

    void advanceTime(double seconds) override;

protected:
    void init() override;

private:
    struct Drifter {
        std::shared_ptr<Image> image;
        /// In stage units a frame.
        double speed;
    };

    Background() = default;

    std::vector<Drifter> mObjects;
};

}  // namespace ol
