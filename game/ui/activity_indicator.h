#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/ol.h"
#include "platform/display/image.h"

namespace ol {

/// The one busy indicator, which the scenes pass on to each other. It turns about its position for as long
/// as it is on the animation clock.
class ActivityIndicator : public BasicSprite {
public:
    static const std::shared_ptr<ActivityIndicator>& shareInstance();

    void advanceTime(double seconds) override;

protected:
    void init() override;

private:
    ActivityIndicator() = default;

    std::shared_ptr<Image> mImage;
};

}  // namespace ol
