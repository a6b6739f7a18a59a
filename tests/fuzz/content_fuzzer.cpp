/*
 * Feeds arbitrary bytes to the reader of content files and to the reader of package lists, and
 * plays the puzzles that come out. `run` brings an input into its stored form and hands the same
 * bytes to both readers, either of which may refuse them. A table that can be built gets random
 * strokes, is reset and then has to be solvable by hints. The random source is seeded from the
 * stored bytes, so a replayed input repeats the same strokes.
 */
#include "game/board/flow_drawing.h"
#include "game/engine/content_file.h"
#include "game/engine/package.h"
#include "platform/data/record.h"
#include "platform/data/zlib.h"
#include "tests/fuzz/driver/target.h"
#include "tests/support/engine/table_picture.h"
#include "tests/support/strokes/random_play.h"

namespace fuzz {
namespace {

using namespace ol;

constexpr int STROKES = 4;

void play(const Table& table, Random& chance) {
    // The result is dropped, since the call only has to survive any accepted table.
    table.signature();
    StrokeRules rules(table);
    for (int stroke = 0; stroke < STROKES; ++stroke) {
        test::wander(rules, table.geometry(), chance, [&] { drawFlows(rules); });
    }
    rules.reset();
    require(test::solveByHints(rules), "A puzzle that is accepted can be solved");
}

void readContent(ByteView stored) {
    const std::optional<ContentFile> content = attempt(readContentFile, stored);
    if (!content) return;
    Random chance(checksum(stored));
    for (int puzzle = 0; puzzle < content->puzzleCount(); ++puzzle) {
        // A puzzle that is refused is skipped and the next one still gets its turn. `attempt`
        // wraps the returned pointer in an optional, hence the two dereferences.
        if (const auto table = attempt(&ContentFile::createTable, *content, puzzle)) play(**table, chance);
    }
}

void readPackages(ByteView stored) {
    const auto packages = attempt(readPackageList, stored);
    if (!packages) return;
    for (const PackagePtr& package : *packages) {
        for (const ContentEntry& entry : package->contents)
            require(!entry.id.empty(), "A content has a file");
    }
}

/// No mutation of packed bytes would get past zlib's checksum, so an input is what the file holds once it is
/// unpacked, unless it begins as a zlib stream does.
void run(ByteView input) {
    // An input that begins with 'x' goes through unchanged, so damaged streams reach the unpacking
    // too.
    const Bytes stored = asText(input).starts_with('x') ? bytesOf(asText(input)) : deflate(input);
    readContent(stored);
    readPackages(stored);
}

Bytes contentOf(const test::Picture& picture, BoardType type) {
    return inflate(
        writeContentFile({.index = {"1"}, .pack = {{"1", test::levelFromPicture(picture, type)}}}));
}

}  // namespace

Target makeTarget() {
    // Seeded both as written and unpacked, to start from either branch of `run`.
    const Bytes packages = writePackageList({std::make_shared<Package>(
        Package{.id = "easy", .level = 1, .cost = 50, .count = 3, .contents = {{"easy1", "5 x 5", 3500}}})});
    return {.format = AMF3,
            .seeds = {contentOf({"A A", "B B"}, Table::SQUARE),
                      contentOf({"# B #", "A ab A", "# B #"}, Table::SQUARE),
                      contentOf({"A a AB b", "c c # b", "C c BC b"}, Table::SQUARE),
                      contentOf({"A a a B", "C # A b", "c c C B"}, Table::HEX),
                      contentOf({"b AB a a", "b a a a", "b ab b B", "A a C C"}, Table::HEX), packages,
                      inflate(packages)},
            .run = run};
}

}  // namespace fuzz
