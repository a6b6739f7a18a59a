#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/xml.h"
#include "platform/display/texture.h"

namespace platform {

/// The named pictures packed into one texture.
///
/// The description states the pixels in a design point (`density`, for the atlas or for one picture), so
/// a picture's natural size does not depend on which resolution of the atlas was loaded.
class TextureAtlas {
public:
    /// `unitsPerPoint` is the number of stage units in a design point. Throws a `DataError`.
    TextureAtlas(TexturePtr texture, const XmlElement& description, double unitsPerPoint);

    const TexturePtr& texture() const { return mTexture; }

    /// Null when the atlas has no such picture.
    TexturePtr getTexture(std::string_view name) const;
    /// The pictures whose names begin with `prefix`, in name order.
    std::vector<TexturePtr> getTextures(std::string_view prefix) const;

private:
    TexturePtr mTexture;
    std::map<std::string, TexturePtr, std::less<>> mPictures;
};

/// The rectangle that the attributes `x`, `y`, `width` and `height` give.
Rect readRegion(const XmlElement& element);

}  // namespace platform
