#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/config/config.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"

namespace ol {

/// A page of the tutorial: a picture over its caption. The help atlas must be loaded while it lives.
class HelpItem : public BasicSprite {
public:
    /// In points; no picture may be wider.
    static constexpr double WIDTH = 300;
    static constexpr double CAPTION_HEIGHT = 60;
    static constexpr double CAPTION_SIZE = 20;

    explicit HelpItem(HelpPage data) : mData(std::move(data)) {}

protected:
    void init() override;

private:
    HelpPage mData;
    std::shared_ptr<Image> mImage;
    std::shared_ptr<TextField> mText;
};

}  // namespace ol
