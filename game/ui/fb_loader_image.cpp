/*
 * Chooses the address of a player's picture and loads it over the placeholder. An empty address
 * stands for no picture all the way down to `load`.
 */
#include "game/ui/fb_loader_image.h"

#include "game/config/config.h"
#include "platform/data/digest.h"
#include "platform/data/percent_encoding.h"

namespace ol {

namespace {

std::string pictureURL(const VO_Player& player) {
    // A non-empty id decides alone: without a social host the result is empty, and the e-mail
    // address is not tried.
    if (!player.fb_id.empty()) return FBLoaderImage::socialPictureURL(player.fb_id);
    if (player.email.empty() || Config::AVATAR_HOST.empty()) return {};
    return Config::AVATAR_HOST + "/avatar/" + md5Hex(player.email) + "?size=64&rating=r&d=mm";
}

}  // namespace

std::string FBLoaderImage::socialPictureURL(const std::string& fb_id) {
    if (fb_id.empty() || Config::SOCIAL_PICTURE_HOST.empty()) return {};
    return Config::SOCIAL_PICTURE_HOST + "/" + percentEncode(fb_id) + "/picture?width=96&height=96";
}

void FBLoaderImage::setPlayerImage(const PlayerPtr& player, bool refresh) {
    // Goes in before the load, so that the former player's picture does not stay up meanwhile.
    setTexture(mPlaceholder);
    // Loading nothing still cancels the download for the player shown before.
    load(player ? pictureURL(*player) : "", {}, refresh);
}

}  // namespace ol
