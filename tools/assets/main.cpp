/*
 * Turns a folder of SVG art into the game's atlases, fonts, images and sounds. For each
 * resolution, pictures and font glyphs are first gathered in a map of atlases, and these are saved
 * only after the last font, because a font may add its glyphs to an atlas that pictures already
 * share. The brand images and the sounds do not depend on the resolution and are written once,
 * after both passes. Failures travel as exceptions up to `main`, which turns them into an exit
 * code.
 */
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>

#include "tools/assets/atlas.h"
#include "tools/assets/bitmap_font.h"
#include "tools/assets/sheet.h"
#include "tools/assets/sounds.h"
#include "tools/assets/xml.h"

namespace assets {
namespace {

struct Resolution {
    const char* word;
    int density;
};

/// Tablets and the iPhone 5 read "sd" too, so even that has two pixels to a point.
constexpr Resolution RESOLUTIONS[] = {{"sd", 2}, {"hd", 3}};

using Atlases = std::map<std::string, Atlas>;

/// In name order, so that every build packs alike.
std::vector<Sheet> loadSheets(const std::string& artFolder) {
    // A directory is read in no specified order; the set sorts the paths.
    std::set<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(artFolder)) {
        if (file.path().extension() == ".svg") paths.insert(file.path());
    }
    // Each path is parsed into a `Sheet` here, so one faulty file stops the whole run.
    return {paths.begin(), paths.end()};
}

// The first request for a name creates its atlas, and later ones return the same. The reference
// stays valid while others are added, since a map does not move its elements.
Atlas& atlasNamed(Atlases& atlases, const std::string& name, const Resolution& resolution) {
    return atlases.try_emplace(name, resolution.density).first->second;
}

void addPictures(Atlases& atlases, const Sheet& sheet, const Resolution& resolution) {
    for (const Sheet::Picture& picture : sheet.pictures()) {
        // A picture with detail 2 in "hd" is rendered at 3 * 2 = 6 pixels to a point, though its
        // atlas has density 3.
        const int density = resolution.density * picture.detailAt(resolution.word);
        for (const std::string& name : picture.atlases) {
            atlasNamed(atlases, name, resolution).add(picture.names, sheet.render(picture, density), density);
        }
    }
}

FontStyle readFontStyle(pugi::xml_node font, int density) {
    const std::wstring characters = pugi::as_wide(font.attribute("characters").value());
    // The set drops repeated characters and sorts the rest, so "abba" asks for two glyphs.
    const std::set<char32_t> distinct(characters.begin(), characters.end());
    return {
        .name = font.attribute("name").value(),
        .characters = {distinct.begin(), distinct.end()},
        .size = font.attribute("size").as_int() * density,
        .outline = font.attribute("outline").as_double() * density,
        .outlineColour = font.parent().attribute("outline-colour").as_uint(),
    };
}

void writeResolution(const std::string& artFolder, const std::string& folder, const Resolution& resolution) {
    Atlases atlases;
    for (const Sheet& sheet : loadSheets(artFolder)) addPictures(atlases, sheet, resolution);

    const Faces faces(folder + "/fonts");
    const pugi::xml_document fonts = loadXml(artFolder + "/fonts.xml");
    for (const pugi::xml_node node : fonts.child("fonts").children("font")) {
        const FontStyle style = readFontStyle(node, resolution.density);
        BitmapFont font = makeBitmapFont(style, faces);
        saveXml(font.description, fmt::format("{}/{}-{}.fnt", folder, style.name, resolution.word));
        const pugi::xml_attribute atlas = node.attribute("atlas");
        // Such a font still has its .fnt file, but its glyphs go into no atlas.
        if (!atlas) continue;
        // The game asks for a glyph sheet by this name in either resolution.
        atlasNamed(atlases, atlas.value(), resolution)
            .add({style.name + "-hd"}, std::move(font.glyphs), resolution.density, true);
    }

    for (const auto& [name, atlas] : atlases) atlas.save(folder, name + "-" + resolution.word);
}

void writeAssets(const std::string& artFolder, const std::string& folder) {
    for (const Resolution& resolution : RESOLUTIONS) writeResolution(artFolder, folder, resolution);

    // `loadSheets` reads this file too, but its pictures enter an atlas only if an attribute names
    // one.
    const Sheet brand(artFolder + "/brand.svg");
    brand.render(brand.picture("splash"), 1).savePng(folder + "/Default.png");
    brand.render(brand.picture("splash"), 2).savePng(folder + "/Default@2x.png");
    brand.render(brand.picture("icon"), 1).savePng(folder + "/icon.png");

    std::filesystem::create_directories(folder + "/sounds");
    writeSounds(folder + "/sounds");
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    // Wrong usage exits with 2 and a failed build with 1, so a calling script can tell them apart.
    if (argc != 3) {
        fmt::print(stderr,
                   "Usage: vantrel-assets ART_FOLDER ASSET_FOLDER\n"
                   "ASSET_FOLDER must hold fonts/faces.txt and the faces that it names.\n");
        return 2;
    }
    try {
        assets::writeAssets(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel-assets: {}\n", error.what());
        return 1;
    }
}
