/*
 * Sorts files by text found anywhere in the url, not just at its end, so "a.png?0.5" is still an
 * image.
 */
#include "framework/assets/resource.h"

#include "framework/utils/string_util.h"

namespace kelvane {

Resource::Kind Resource::kind() const {
    if (type == "image" || contains(url, ".png") || contains(url, ".jpg") || contains(url, ".jpeg")) {
        return Kind::Image;
    }
    return contains(url, ".xml") || contains(url, ".fnt") || contains(url, ".pex") ? Kind::Xml : Kind::Raw;
}

bool Resource::isCompressedTexture() const {
    return contains(url, ".atf");
}

}  // namespace kelvane
