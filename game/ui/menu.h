#pragma once

#include "framework/gpu/basic_sprite.h"
#include "framework/gpu/ui/animated_text_field.h"
#include "game/ui/main_button.h"

namespace ol {

/// The bar with the Rings balance and the buttons for the store, free Rings, the settings and the help.
/// The buttons ask the application by bubbling events.
class Menu : public BasicSprite {
public:
    /// Brings the captions, the balance and the buttons up to date; the bar watches nothing by itself.
    void update(bool help = false);

    /// From the top of the bar, above its buttons, to the bottom of its strip.
    Rect localBounds() const override;

protected:
    void init() override;

private:
    template <class Payload>
    std::shared_ptr<MainButton> addButton(std::string_view type, EventType<Payload> request);

    std::shared_ptr<Image> mStrip;
    std::shared_ptr<AnimatedTextField> mBalance;
    std::shared_ptr<MainButton> mStoreButton;
    std::shared_ptr<MainButton> mFreeButton;
    std::shared_ptr<MainButton> mSettingsButton;
    std::shared_ptr<MainButton> mHelpButton;
};

}  // namespace ol
