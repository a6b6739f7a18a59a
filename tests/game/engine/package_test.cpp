/*
 * Encodes package lists and content files in memory and reads them back. A package list is AMF3
 * data that has been deflated, while a content file goes through its own writer and reader.
 * Reading a content file checks that its index and pack agree, but a puzzle is built only by
 * createTable(), so one bad puzzle leaves the others usable.
 */
#include "game/engine/package.h"

#include <gtest/gtest.h>

#include "game/engine/content_file.h"
#include "platform/data/amf3.h"
#include "platform/data/zlib.h"
#include "tests/support/engine/table_picture.h"

namespace ol {
namespace {

TEST(PackageList, ReadsSparseRecordsAndLeavesOutContentsWithoutAnId) {
    const Value contents = Value::array(
        {Value::object({{"name", "Lost"}}), Value::object({{"id", "first"}, {"timeout", 3000}})});
    const auto packages = readPackageList(deflate(encodeAmf3(Value::array(
        {Value::object({{"id", "p"}, {"lock", true}, {"cost", "150"}, {"contents", contents}})}))));

    ASSERT_EQ(packages.size(), 1u);
    Package& package = *packages[0];
    EXPECT_TRUE(package.lock && !package.ipad && !package.level);
    EXPECT_EQ(package.cost, 150);
    ASSERT_EQ(package.contents.size(), 1u);
    EXPECT_EQ(package.contents[0].url(), "packs/first.pak");
    // Until comp is set, the numbers of content 1 carry on from the content before it; with comp
    // they start again at 1.
    EXPECT_EQ(package.levelNumber(1, 0), 51);
    package.comp = true;
    EXPECT_EQ(package.levelNumber(1, 0), 1);

    EXPECT_THROW(readPackageList(deflate(encodeAmf3("packages"))), DataError);
}

TEST(ContentFile, GivesPuzzlesInTheOrderOfItsIndexAndRefusesOnlyTheBadOnes) {
    ContentFile written{.index = {"z", "bad", "a"},
                        .pack = {{"z", test::levelFromPicture({"A A"})},
                                 {"bad", Value::object({{"w", 1}, {"h", 1}})},
                                 {"a", test::levelFromPicture({"A a A"})}}};
    const ContentFile content = readContentFile(writeContentFile(written));
    EXPECT_EQ(content.createTable(0)->width(), 2);
    EXPECT_EQ(content.createTable(2)->width(), 3);
    // Position 1 is the record with a size but no flows; -1 and 3 lie outside the index of three.
    for (const int position : {-1, 1, 3}) EXPECT_THROW(content.createTable(position), DataError);

    // The index still names "a", and a name without a puzzle fails the whole file.
    written.pack.erase("a");
    EXPECT_THROW(readContentFile(writeContentFile(written)), DataError);
    EXPECT_THROW(readContentFile(writeContentFile({})), DataError);
    EXPECT_THROW(readContentFile(asBytes("not compressed")), DataError);
}

}  // namespace
}  // namespace ol
