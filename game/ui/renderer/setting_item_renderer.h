#pragma once

#include "framework/renderer/custom_data_renderer.h"
#include "game/config/config.h"
#include "game/ui/custom_button.h"
#include "game/ui/fb_loader_image.h"
#include "platform/controls/check.h"

namespace ol {

/// A row of the settings: a toggle, a title with a button, or a text. It handles no press of its button.
class SettingItemRenderer : public CustomDataRenderer<SettingRow> {
public:
    struct Toggle {
        std::string id;
        bool value = false;
    };

    /// The player has toggled the check. It bubbles; hear it above the list, where the plain `CHANGE` of a
    /// control, which has the same name, never arrives.
    static constexpr EventType<Toggle> TOGGLED{"change"};

protected:
    void initialize() override;
    void commitData() override;

private:
    void placeTitle();

    std::shared_ptr<Check> mCheck;
    std::shared_ptr<FBLoaderImage> mAvatar;
    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<TextField> mSubText;
    std::shared_ptr<CustomButton> mButton;
};

}  // namespace ol
