#pragma once

#include "framework/renderer/custom_data_renderer.h"
#include "game/engine/store_row.h"
#include "game/ui/general_button.h"

namespace ol {

/// The row of a way to earn Rings. It handles no press: the store hears its button on the list.
class IAPItemRenderer : public CustomDataRenderer<FreeCoinRow> {
protected:
    void initialize() override;
    void commitData() override;

private:
    std::shared_ptr<Image> mIcon;
    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<GeneralButton> mButton;
};

}  // namespace ol
