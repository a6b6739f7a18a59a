/*
 * Checks the built assets themselves, not the code that draws them. `BuiltAtlas` reads an atlas's
 * picture and its description, and the tests compare the two: places, sizes, and whether pixels
 * are solid or blank. Tests of `Resolution` run once for "sd" and once for "hd", and the parameter
 * becomes part of the file names. The last test needs no atlas and reads only the first bytes of
 * loose files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <set>

#include "game/config/language.h"
#include "platform/display/bitmap.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/project_folders.h"

namespace {

using testing::IsSupersetOf;

std::string assetPath(const std::string& name) {
    return test::buildPath("assets/" + name);
}

/// Where a picture's pixels lie in the atlas and, when its transparent edges were left out, in the whole
/// picture.
struct Region {
    // The description gives the frame's offsets as negative numbers: `frameX` of -3 means that 3
    // columns were cut off at the left, so `left` is 3. Without frame attributes nothing was cut
    // off, and the whole size is the size in the atlas. Glyphs of a font are read in the same way.
    explicit Region(pugi::xml_node node)
        : x(node.attribute("x").as_int()),
          y(node.attribute("y").as_int()),
          width(node.attribute("width").as_int()),
          height(node.attribute("height").as_int()),
          left(-node.attribute("frameX").as_int()),
          top(-node.attribute("frameY").as_int()),
          wholeWidth(node.attribute("frameWidth").as_int(width)),
          wholeHeight(node.attribute("frameHeight").as_int(height)) {}

    bool operator==(const Region&) const = default;
    bool fitsIn(int outerWidth, int outerHeight) const {
        return x >= 0 && y >= 0 && x + width <= outerWidth && y + height <= outerHeight;
    }
    // True when the gap is too small on both axes at once. With a gap of 8, a picture at x 0 that
    // is 10 wide has a neighbour at x 17 within it, as 17 < 18, but not one at x 18.
    bool comesWithin(int gap, const Region& other) const {
        return x < other.x + other.width + gap && other.x < x + width + gap &&
               y < other.y + other.height + gap && other.y < y + height + gap;
    }

    int x, y, width, height;
    int left, top, wholeWidth, wholeHeight;
};

/// An atlas as the build left it.
class BuiltAtlas {
public:
    explicit BuiltAtlas(const std::string& name)
        : mImage(platform::decodeImage(platform::readFile(assetPath(name + ".atf")))) {
        pugi::xml_document description;
        // An `ASSERT_` cannot stand in a constructor, so a description that fails to load is
        // reported here and leaves the atlas without regions.
        EXPECT_TRUE(description.load_file(assetPath(name + ".xml").c_str())) << name;
        const pugi::xml_node root = description.child("TextureAtlas");
        for (const pugi::xml_node node : root.children("SubTexture")) {
            const std::string picture = node.attribute("name").value();
            // `emplace` keeps the first entry and reports a second one of the same name, which
            // would otherwise go unnoticed.
            EXPECT_TRUE(regions.emplace(picture, node).second) << picture << " is there twice";
            // A picture's own density goes before that of the atlas. One of them has to be there:
            // without both it is 0, and `points` divides by it.
            densities[picture] = node.attribute("density").as_int(root.attribute("density").as_int());
        }
    }

    int width() const { return mImage.width; }
    int height() const { return mImage.height; }

    // The size that layouts see: whole pixels, cut-off edges included, divided by the density. 118
    // pixels at density 2 are 59 points, and a remainder is dropped.
    std::pair<int, int> points(const std::string& name) const {
        const Region& region = regions.at(name);
        return {region.wholeWidth / densities.at(name), region.wholeHeight / densities.at(name)};
    }

    // The names come sorted, as the map keeps them, so the index of a frame follows from its name
    // and not from its place in the description.
    std::vector<std::string> sequence(const std::string& prefix) const {
        std::vector<std::string> frames;
        for (const auto& [name, region] : regions) {
            if (name.starts_with(prefix)) frames.push_back(name);
        }
        return frames;
    }

    /// Whether a picture is solid at `distance`, a fraction of its width, from its centre.
    bool isSolid(const std::string& name, double distance, int degrees) const {
        const Region& region = regions.at(name);
        const double angle = degrees * std::numbers::pi / 180;
        // Measured in the whole picture and then moved into the part that was kept: in a picture
        // 100 wide, a distance of 0.25 at 0 degrees is column 75, and with 5 columns cut off at
        // the left it is column 70 of the region. As y grows downwards, 90 degrees points down.
        const int x = static_cast<int>(region.wholeWidth * (0.5 + distance * std::cos(angle))) - region.left;
        const int y = static_cast<int>(region.wholeHeight * (0.5 + distance * std::sin(angle))) - region.top;
        // A point in a cut-off edge has no pixel of its own in the atlas. Reading there would hit
        // a neighbour, and the edge was transparent anyway, so it does not count as solid.
        const bool held = x >= 0 && y >= 0 && x < region.width && y < region.height;
        return held && alpha(region.x + x, region.y + y) == 0xFF;
    }

    bool isBlank(const Region& region) const {
        for (int y = region.y; y < region.y + region.height; ++y) {
            for (int x = region.x; x < region.x + region.width; ++x) {
                if (alpha(x, y) > 0) return false;
            }
        }
        return true;
    }

    std::map<std::string, Region> regions;
    std::map<std::string, int> densities;

private:
    unsigned alpha(int x, int y) const { return mImage.at(x, y)[3]; }

    platform::Bitmap mImage;
};

class Resolution : public testing::TestWithParam<std::string> {
protected:
    BuiltAtlas atlas(const std::string& name) const { return BuiltAtlas(name + "-" + GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Assets, Resolution, testing::Values("sd", "hd"),
                         [](const auto& info) { return info.param; });

TEST_P(Resolution, PicturesAreDrawnAndKeepApart) {
    constexpr int GAP = 8;
    for (const char* atlasName : {"common", "game", "help"}) {
        const BuiltAtlas built = atlas(atlasName);
        ASSERT_FALSE(built.regions.empty());
        for (const auto& [name, region] : built.regions) {
            ASSERT_TRUE(region.fitsIn(built.width(), built.height())) << name;
            // The flows are left out here. `PipesReachTheirNeighboursAndNoFurther` looks at their
            // pixels.
            if (!name.starts_with("flow")) {
                EXPECT_EQ(built.isBlank(region), name == "transparent") << name;
            }
            for (const auto& [otherName, other] : built.regions) {
                // Two names may share one place, as long as their frames are equal too. This also
                // covers a picture compared with itself.
                EXPECT_TRUE(region == other || !region.comesWithin(GAP, other)) << name << ", " << otherName;
            }
        }
    }
}

TEST_P(Resolution, PicturesHaveTheSizesThatTheLayoutsCountOn) {
    const BuiltAtlas common = atlas("common");
    EXPECT_EQ(common.points("button-default").second, 59);
    EXPECT_EQ(common.points("popup-background"), std::pair(32, 32));
    EXPECT_EQ(common.points("icon-powerup-double"), std::pair(25, 25));
    // Five buttons in a row with four gaps of 2 fill exactly 258 points, so a button must be 50
    // wide. The two rows below only have to fit into 320, which allows 56 and 61 points.
    EXPECT_EQ(5 * common.points("button-level").first + 4 * 2, 258);
    EXPECT_LE(5 * common.points("button-main-online").first + 4 * 10, 320);
    EXPECT_LE(5 * atlas("game").points("timer-background").first + 4 * 3, 320);
}

TEST(Assets, TheLogoHoldsThePixelsThatATabletShows) {
    // The iPad reads "sd" at two pixels to a unit and doubles its pictures; the tablets that read "hd"
    // show fewer than four pixels to a point.
    EXPECT_GE(BuiltAtlas("common-sd").densities.at("logo-en"), 4);
    EXPECT_EQ(BuiltAtlas("common-hd").densities.at("logo-en"), 3);
}

TEST_P(Resolution, SeriesAreComplete) {
    std::set<std::string> logos;
    // The set sorts the names as `sequence` does, which matters because the comparison goes by
    // order. A language without a logo fails, and so does a logo without a language.
    for (const auto& [code, key] : ol::Language::SUPPORT_LANGUAGE_INDEX) logos.insert("logo-" + key);
    EXPECT_THAT(atlas("common").sequence("logo-"), testing::ElementsAreArray(logos));
    EXPECT_THAT(atlas("help").sequence(""), testing::ElementsAre("help-1", "help-2", "help-3", "help-4"));

    const BuiltAtlas game = atlas("game");
    EXPECT_EQ(game.sequence("grid-top").size(), 1u);
    const std::vector<std::string> cells = game.sequence("grid-bg");
    ASSERT_EQ(cells.size(), 22u);
    // Cell 8 shares its place with cell 0, while cell 9 must have a picture that differs from it.
    EXPECT_EQ(game.regions.at(cells[8]), game.regions.at(cells[0]));
    EXPECT_NE(game.regions.at(cells[9]), game.regions.at(cells[0]));
}

TEST_P(Resolution, PipesReachTheirNeighboursAndNoFurther) {
    // In piece widths: the edge of a cell under the smallest piece, the next centre under the largest.
    constexpr double CELL_EDGE = 0.5 / 1.34;
    // The two distances are about 0.373 and 0.426, both inside the picture, which ends at 0.5.
    // Every arm has to end between them.
    constexpr double NEXT_CENTRE = 1 / 2.35;
    // The angles at which a frame has an arm, clockwise from the right: frame 3 runs straight
    // across, and frame 4 joins the lower and the left side. Frame 0 has none.
    const std::map<int, std::set<int>> armsByFrame = {
        {0, {}},        {2, {0}},       {3, {0, 180}}, {4, {90, 180}},
        {5, {60, 120}}, {6, {30, 150}}, {10, {30}},    {11, {30, 210}},
    };
    const BuiltAtlas game = atlas("game");
    for (const char* sequence : {"flow", "flowb"}) {
        for (const auto& [frame, arms] : armsByFrame) {
            // "flow" also finds the names that start with "flowb". Digits sort before letters, so
            // numbered frames of the plain series come first and the index still fits.
            const std::string name = game.sequence(sequence).at(frame);
            // Steps of 30 degrees meet every angle in the table, and the directions without an arm
            // are checked as well.
            for (int degrees = 0; degrees < 360; degrees += 30) {
                SCOPED_TRACE(fmt::format("{} at {} degrees", name, degrees));
                EXPECT_EQ(game.isSolid(name, CELL_EDGE, degrees), arms.contains(degrees));
                EXPECT_FALSE(game.isSolid(name, NEXT_CENTRE, degrees));
            }
        }
    }
}

TEST_P(Resolution, FontsPointAtTheirGlyphs) {
    const std::map<std::string, std::string> needed = {
        {"font-number", "+ ,0123456789"},
        {"font2", "123"},
        {"font3", "123"},
        {"game", "0123456789|"},
    };
    for (const auto& [name, characters] : needed) {
        SCOPED_TRACE(name);
        const BuiltAtlas built = atlas(name == "game" ? "game" : "common");
        // The sheet's name ends in "-hd" at both resolutions, unlike the font file's, which
        // follows the parameter.
        const Region sheet = built.regions.at(name + "-hd");
        pugi::xml_document font;
        ASSERT_TRUE(font.load_file(assetPath(name + "-" + GetParam() + ".fnt").c_str()));

        std::vector<int> held;
        for (const pugi::xml_node node : font.child("font").child("chars")) {
            held.push_back(node.attribute("id").as_int());
            Region glyph(node);
            // A font gives its glyphs' places relative to its sheet, so the fit is checked before
            // the sheet's own place is added. A glyph at x 10 on a sheet at x 200 is then looked
            // up at 210.
            ASSERT_TRUE(glyph.fitsIn(sheet.width, sheet.height));
            glyph.x += sheet.x;
            glyph.y += sheet.y;
            // Only the space may be blank, and it has to be. A font that points beside its glyphs
            // shows up here as a character without pixels.
            EXPECT_EQ(built.isBlank(glyph), held.back() == ' ') << held.back();
        }
        // The ids are compared with the character codes. A font may hold more characters than
        // these.
        EXPECT_THAT(held, IsSupersetOf(characters.begin(), characters.end()));
    }
}

TEST(Assets, LooseFilesAreOfTheirKind) {
    const std::map<std::string, std::string> markByFile = {
        {"Default.png", "PNG"},      {"Default@2x.png", "PNG"},     {"icon.png", "PNG"},
        {"sounds/Pick.wav", "WAVE"}, {"sounds/Button.wav", "WAVE"},
    };
    for (const auto& [file, mark] : markByFile) {
        // Twelve bytes are just enough: "PNG" stands in bytes 1 to 3 of its signature, and "WAVE"
        // in bytes 8 to 11. A file that is absent leaves the zeros in place, and the check fails
        // with its name.
        std::string header(12, '\0');
        std::ifstream(assetPath(file), std::ios::binary).read(header.data(), std::ssize(header));
        EXPECT_THAT(header, testing::HasSubstr(mark)) << file;
    }
}

}  // namespace
