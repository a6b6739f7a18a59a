/*
 * Holds the puzzle generator to its promises, from the measures of a single table up to the packed
 * files of a catalogue. The first tests draw tables as pictures and compare their shapes and
 * difficulty. The later ones parse a catalogue from JSON, build its packages, and read a pack back
 * to compare the shapes of its puzzles.
 */
#include "tools/puzzles/collection.h"

#include <gmock/gmock.h>

#include <set>

#include "game/engine/content_file.h"
#include "tests/support/engine/table_picture.h"
#include "tools/puzzles/measures.h"

namespace ol {
namespace {

using test::tableFromPicture;

TEST(Measures, TurnsAndMirrorImagesHaveOneShape) {
    const auto square = [](const test::Picture& picture) { return shapeOf(*tableFromPicture(picture)); };
    const std::string shape = square({"A a a", "B # A", "b B #"});
    // This is the first picture mirrored from left to right. The next is the first turned
    // clockwise by a quarter, with the letters A and B swapped, so a shape must not depend on the
    // naming of the flows either.
    EXPECT_EQ(square({"a a A", "A # B", "# B b"}), shape);
    EXPECT_EQ(square({"a A B", "A # b", "# B b"}), shape);
    // Here a blocker lies on an edge instead of in the middle, and no turn or mirroring moves the
    // middle cell.
    EXPECT_NE(square({"A a a", "# B A", "B b #"}), shape);

    const auto hex = [](const test::Picture& picture) {
        return shapeOf(*tableFromPicture(picture, BoardType::Hex));
    };
    EXPECT_EQ(hex({"A a A", "# # #"}), hex({"# A a", "# # A"}));
    // The second picture is the first mirrored from left to right; its upper row reads the same
    // both ways.
    EXPECT_EQ(hex({"A a A", "# B B"}), hex({"A a A", "B B #"}));
    EXPECT_NE(hex({"A a A", "# # #"}), hex({"# a A", "# A #"}));
}

TEST(Measures, PreferLongWindingFlows) {
    const TablePtr stripes = tableFromPicture({"A a a A", "B b b B", "C c c C", "D d d D"});
    // Flow A runs up the left side, along the top and down to its other end, eight cells with two
    // turns, where each stripe has four cells in a straight line.
    const TablePtr winding = tableFromPicture({"a a a a", "a B C A", "a b c c", "A b B C"});
    EXPECT_FALSE(isWorthPlaying(*stripes));
    EXPECT_TRUE(isWorthPlaying(*winding));
    EXPECT_LT(difficultyOf(*stripes), difficultyOf(*winding));
}

TEST(Collection, HasNoTwoPuzzlesAlikeAndDoesNotDependOnTheThreads) {
    // So few puzzles of this size exist that some come up twice.
    const Catalogue catalogue = parseCatalogue(
        R"({"seed": 7, "packages": [{"id": "tiny", "title": "Tiny", "count": 3, "boards": {"4": 20, "5": 30}}]})");
    int reports = 0;
    // The boards ask for 20 + 30 = 50 puzzles, so more than 50 reports show that the callback runs
    // more often than once for each puzzle kept. The plain counter belongs to the run with one
    // thread; the run with three gets an empty callback.
    const PackFiles files = makeCollection(catalogue, 1, [&](int, int) { ++reports; });
    EXPECT_GT(reports, 50);
    EXPECT_TRUE(makeCollection(catalogue, 3, [](int, int) {}) == files);

    const ContentFile content = readContentFile(files.at("tiny_1.pak"));
    std::set<std::string> shapes;
    for (int puzzle = 0; puzzle < content.puzzleCount(); ++puzzle)
        shapes.insert(shapeOf(*content.createTable(puzzle)));
    // A set holds equal shapes once, so a single pair of alike puzzles would leave 49.
    EXPECT_EQ(shapes.size(), 50u);
}

TEST(Catalogue, NamesWhatIsWrongWithAPackage) {
    // None of the cases gives a seed or a title. Matching a part of the message shows that each
    // package is refused for the rule it breaks and not for what it leaves out.
    const std::pair<std::string, const char*> cases[]{
        {R"("id": "../up", "count": 3, "boards": {"5": 50})", "small letters"},
        {R"("id": "a", "count": 3, "boards": {"5": 60})", "whole contents"},
        {R"("id": "a", "count": 3, "boards": {"15": 50})", "out of range"},
        {R"("id": "a", "count": 3, "hex": true, "boards": {"5": 50})", "Hexagon"},
    };
    for (const auto& [package, message] : cases) {
        EXPECT_THAT([&] { parseCatalogue(R"({"packages": [{)" + package + "}]}"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ol
