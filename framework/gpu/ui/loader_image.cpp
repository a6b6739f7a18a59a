/*
 * Swaps in a web image when it arrives. Renewing `mLoader` first cuts off the previous request, so
 * a slow older picture cannot replace a newer one.
 */
#include "framework/gpu/ui/loader_image.h"

#include "framework/assets/assets_manager.h"

namespace kelvane {

void LoaderImage::load(const std::string& url, const std::string& name, bool refresh) {
    mUrl = url;
    mLoader.renew();
    const auto show = [this](const TexturePtr& loaded, const std::shared_ptr<const Bitmap>&) {
        if (loaded) setTexture(loaded);
    };
    AssetsManager::loadTextureURL(mLoader, name.empty() ? url : name, url, show, refresh);
}

void LoaderImage::dispose() {
    mLoader.renew();
    Image::dispose();
}

}  // namespace kelvane
