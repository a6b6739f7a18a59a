#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/ui/custom_button.h"

namespace ol {

/// Adds the disc that shows how many of an item the player owns; it reads "0".
std::shared_ptr<Button> addBadge(Sprite& parent);

/// The button of one power-up, with a badge for how many the player owns. Its press bubbles through it.
class PowerUpButton : public BasicSprite {
public:
    explicit PowerUpButton(std::string type) : mType(std::move(type)) {}

    double count() const { return mCount; }
    /// The badge shows it rounded.
    void setCount(double count);

    void enable();
    void disable();

protected:
    void init() override;

private:
    std::string mType;
    double mCount = 0;
    std::shared_ptr<CustomButton> mButton;
    std::shared_ptr<Button> mBadge;
};

}  // namespace ol
