#pragma once

#include "framework/renderer/custom_data_renderer.h"
#include "game/events/language_row.h"
#include "game/ui/general_button.h"

namespace ol {

/// A row of the language picker: one button, which is marked and cannot be pressed for the current language.
class LanguageItemRenderer : public CustomDataRenderer<LanguageRow> {
protected:
    void initialize() override;
    void commitData() override;

private:
    std::shared_ptr<GeneralButton> mButton;
};

}  // namespace ol
