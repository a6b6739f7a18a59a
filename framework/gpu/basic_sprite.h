#pragma once

#include "framework/kelvane.h"
#include "platform/display/sprite.h"

namespace kelvane {

/// A sprite that starts when it first comes to lie on the stage.
class BasicSprite : public Sprite {
public:
    /// The UI scale, from `init` on. It does not scale the sprite; sizes in points are multiplied by it.
    double scale = 1;

    BasicSprite();

    /// The size of the stage that the scenes are laid out on, also while this sprite is not on it.
    double stageWidth() const;
    double stageHeight() const;

protected:
    virtual void handleAddedToStage();
    /// Runs once in the object's life.
    virtual void init() {}

private:
    bool mStarted = false;
};

}  // namespace kelvane
