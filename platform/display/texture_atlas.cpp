/*
 * Cuts one texture into named pictures as an XML description tells, checking each rectangle before
 * it becomes a sub-texture. All of them are made in the constructor, so the look-ups only read the
 * sorted map.
 */
#include "platform/display/texture_atlas.h"

#include <optional>

namespace platform {

TextureAtlas::TextureAtlas(TexturePtr texture, const XmlElement& description, double unitsPerPoint)
    : mTexture(std::move(texture)) {
    const Rect whole{0, 0, mTexture->region().width, mTexture->region().height};
    const double atlasDensity = description.number("density", 1);
    for (const XmlElement& picture : description.children) {
        const std::string name(picture.attribute("name"));
        const Rect region = readRegion(picture);
        const double density = picture.number("density", atlasDensity);
        // The intersection shortens a rectangle that sticks out, and so differs from it: in an
        // atlas 100 wide, x 90 and width 20 leave a width of 10.
        if (region.empty() || region.intersected(whole) != region || density <= 0) {
            throw DataError("The picture \"" + name + "\" does not lie in its atlas");
        }
        std::optional<Rect> frame;
        if (!picture.attribute("frameWidth").empty()) {
            frame = Rect{picture.number("frameX"), picture.number("frameY"), picture.number("frameWidth"),
                         picture.number("frameHeight")};
            const Rect held{-frame->x, -frame->y, region.width, region.height};
            if (held.intersected({0, 0, frame->width, frame->height}) != held) {
                throw DataError("The picture \"" + name + "\" does not lie in its frame");
            }
        }
        // Pixels per point over units per point gives pixels per unit: 2 / 4 = 0.5, so 40 pixels
        // span 80 units. A repeated name replaces the earlier picture.
        mPictures[name] = mTexture->subTexture(region, density / unitsPerPoint, frame);
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto picture = mPictures.find(name);
    return picture == mPictures.end() ? nullptr : picture->second;
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> textures;
    // Names with a common prefix are neighbours in the sorted map, so the walk ends at the first
    // that lacks it. An empty prefix yields every picture.
    for (auto picture = mPictures.lower_bound(prefix);
         picture != mPictures.end() && picture->first.starts_with(prefix); ++picture) {
        textures.push_back(picture->second);
    }
    return textures;
}

Rect readRegion(const XmlElement& element) {
    return {element.number("x"), element.number("y"), element.number("width"), element.number("height")};
}

}  // namespace platform
