#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "tests/support/runtime/project_folders.h"

/// Some pictures show only in rare states that no journey reaches, so these tests read the names from the
/// game's source and hold them against the built atlases.
namespace {

using Names = std::set<std::string>;

/// Texts that look like a picture's name and are none: two placeholder captions and two registered fonts.
const Names OTHER_TEXTS{"test", "button", "font-number", "font-game"};
/// The beginnings of the names of pictures that are asked for as a series.
const Names SERIES{"flow-", "flowb-", "grid-bg", "grid-top", "logo-"};

Names builtPictures() {
    Names names;
    for (const std::string atlas : {"common", "game", "help"}) {
        pugi::xml_document description;
        EXPECT_TRUE(description.load_file(test::buildPath("assets/" + atlas + "-hd.xml").c_str())) << atlas;
        for (const pugi::xml_node node : description.child("TextureAtlas")) {
            names.insert(node.attribute("name").value());
        }
    }
    return names;
}

/// A name is a text of small words joined by hyphens or, on a line that makes a button or gets a texture,
/// also a single such word.
Names namesIn(const std::string& line) {
    static const std::regex USES_PICTURE(R"((Button>?|setType|Texture)\()");
    static const std::regex WORDS(R"re("([a-z][a-z0-9]*(-[a-z0-9]+)*)")re");
    Names names;
    for (std::sregex_iterator match(line.begin(), line.end(), WORDS), end; match != end; ++match) {
        const bool hyphenated = (*match)[2].matched;
        if (hyphenated || std::regex_search(line, USES_PICTURE)) names.insert(match->str(1));
    }
    return names;
}

/// Each with a file that holds it.
std::map<std::string, std::string> askedNames() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::sourcePath("game"))) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            if (line.find('"') == std::string::npos) continue;
            for (const std::string& name : namesIn(line)) files[name] = entry.path().filename();
        }
    }
    return files;
}

TEST(PictureNames, TheAtlasesHoldEveryPictureThatTheGameNames) {
    const Names pictures = builtPictures();
    for (const auto& [name, file] : askedNames()) {
        if (OTHER_TEXTS.contains(name) || SERIES.contains(name)) continue;
        EXPECT_TRUE(pictures.contains(name) || pictures.contains("button-" + name)) << name << " in " << file;
    }
}

TEST(PictureNames, TheGameNamesEveryPictureOfTheAtlases) {
    Names unnamed = builtPictures();
    for (const auto& [name, file] : askedNames()) {
        unnamed.erase(name);
        unnamed.erase("button-" + name);
    }
    for (const std::string& series : SERIES) {
        const auto inSeries = [&](const std::string& name) { return name.starts_with(series); };
        EXPECT_GT(std::erase_if(unnamed, inSeries), 0U) << series;
    }
    EXPECT_EQ(unnamed, Names{});
}

}  // namespace
