#pragma once

#include "game/scene/language_picker.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/renderer/setting_item_renderer.h"

namespace ol {

/// The overlay of the player's settings, with the language picker hidden on top of it.
class Setting : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    void layout(bool animated = false) override;

protected:
    void createChildren() override;

private:
    void handleRowPress(const std::string& id);
    void handleLanguagePick(const LanguageRow& picked);

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<List<SettingItemRenderer>> mList;
    std::shared_ptr<LanguagePicker> mLanguagePicker;
};

}  // namespace ol
