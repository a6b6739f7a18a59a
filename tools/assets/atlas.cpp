/*
 * Collects pictures, trimmed where that saves room, and writes them as one texture with an XML
 * description. Nothing is placed until save, which packs all the sizes at once. Entries, sizes and
 * packed positions share one index, so their order must stay the same throughout.
 */
#include "tools/assets/atlas.h"

#include <fstream>
#include <stdexcept>

#include "platform/data/texture_file.h"
#include "tools/assets/packing.h"
#include "tools/assets/xml.h"

namespace assets {
namespace {

constexpr Size LARGEST_TEXTURE{2048, 2048};
constexpr int BLEED = 4;
/// Enough to come near the smallest file without slowing every build.
constexpr int PACKING_EFFORT = 12;

void saveTexture(const Canvas& texture, const std::string& path) {
    const std::vector<std::uint8_t> file = platform::texture_file::pack(
        texture.size().width, texture.size().height, texture.rgba(), PACKING_EFFORT);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Flushing brings out errors of buffered writes, and a file that could not be opened fails
    // here as well.
    if (!out.flush()) throw std::runtime_error("Cannot write " + path);
}

}  // namespace

void Atlas::add(std::vector<std::string> names, Canvas picture, int density, bool isSheet) {
    const Size whole = picture.size();
    // A transparent margin, which the bleed repeats, keeps what filtering meets at the edges as it was.
    const Area opaque = picture.opaqueArea(1);
    // A picture with nothing to trim gets no frame either.
    if (isSheet || (opaque.size.width == whole.width && opaque.size.height == whole.height)) {
        mEntries.push_back({std::move(names), std::move(picture), density, std::nullopt, whole});
    } else {
        mEntries.push_back({std::move(names), picture.cropped(opaque), density, opaque, whole});
    }
}

void Atlas::save(const std::string& folder, const std::string& name) const {
    std::vector<Size> sizes;
    sizes.reserve(mEntries.size());
    for (const Entry& entry : mEntries) sizes.push_back(entry.picture.size());
    // The paste below draws BLEED pixels beyond each side of a picture, so the layout has to be
    // made with the same number.
    const Packing packing = pack(sizes, BLEED, LARGEST_TEXTURE);

    const std::string imageName = name + ".atf";
    pugi::xml_document description;
    pugi::xml_node root = description.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imageName.c_str();
    root.append_attribute("density") = mDensity;

    Canvas texture(packing.size);
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        const Entry& entry = mEntries[i];
        texture.paste(entry.picture, packing.positions[i], BLEED);
        // Each name gets a region of its own, but all of them point to the same pixels, which are
        // pasted once.
        for (const std::string& pictureName : entry.names) {
            pugi::xml_node region = root.append_child("SubTexture");
            region.append_attribute("name") = pictureName.c_str();
            appendRegion(region, packing.positions[i], sizes[i]);
            if (entry.trimmed) {
                // The frame is relative to the trimmed picture, hence the minus. If a picture of
                // 100 by 80 has its visible pixels in columns 20 to 59 and rows 10 to 39, the
                // margin makes that 42 by 32 at (19, 9), and the frame is -19, -9, 100, 80.
                region.append_attribute("frameX") = -entry.trimmed->at.x;
                region.append_attribute("frameY") = -entry.trimmed->at.y;
                region.append_attribute("frameWidth") = entry.whole.width;
                region.append_attribute("frameHeight") = entry.whole.height;
            }
            // Regions without a density of their own have that of the root.
            if (entry.density != mDensity) region.append_attribute("density") = entry.density;
        }
    }
    saveTexture(texture, folder + "/" + imageName);
    saveXml(description, folder + "/" + name + ".xml");
}

}  // namespace assets
