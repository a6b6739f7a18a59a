#pragma once

#include "framework/gpu/ui/loader_image.h"
#include "framework/vo/player.h"
#include "game/ui/theme.h"

namespace ol {

/// A player's picture: from the social network, or else from the avatar service by e-mail address.
class FBLoaderImage : public LoaderImage {
public:
    explicit FBLoaderImage(const TexturePtr& placeholder = commonTexture("avator"))
        : LoaderImage(placeholder), mPlaceholder(placeholder) {}

    /// Empty for an empty id, and when the build names no host.
    static std::string socialPictureURL(const std::string& fb_id);

    /// Shows the placeholder until the picture has arrived, and for good when there is none or no player.
    void setPlayerImage(const PlayerPtr& player, bool refresh = false);

private:
    TexturePtr mPlaceholder;
};

}  // namespace ol
