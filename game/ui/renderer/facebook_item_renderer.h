#pragma once

#include "framework/renderer/custom_data_renderer.h"
#include "framework/vo/friend.h"
#include "game/ui/fb_loader_image.h"
#include "game/ui/general_button.h"

namespace ol {

/// A friend in the friend picker. The row handles no press: the picker hears its button on the list.
class FacebookItemRenderer : public CustomGroupedListDataRenderer<VO_Friend> {
public:
    /// Where the picture and the separator begin, in points from the row's left: the picker's letters lie
    /// in the room before them.
    static constexpr double CONTENT_LEFT = 16;

protected:
    void initialize() override;
    void commitData() override;

private:
    std::shared_ptr<FBLoaderImage> mImage;
    std::shared_ptr<TextField> mNameText;
    std::shared_ptr<TextField> mDescText;
    std::shared_ptr<GeneralButton> mButton;
};

}  // namespace ol
