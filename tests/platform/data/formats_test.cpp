#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/digest.h"
#include "platform/data/json.h"
#include "platform/data/percent_encoding.h"
#include "platform/data/xml.h"
#include "platform/data/zlib.h"
#include "tests/support/runtime/hex.h"

namespace platform {
namespace {

TEST(Json, WritesOneTextForOneValue) {
    EXPECT_EQ(toJson(parseJson(R"( {"b": [1.0, -2.5, 1800000000000, null], "a": "\u00e9\n", "c": {}} )")),
              R"({"a":"é\n","b":[1,-2.5,1800000000000,null],"c":{}})");
    EXPECT_EQ(toJson(Value::array({std::nan(""), "\xff"})), "[null,\"\xef\xbf\xbd\"]");
}

TEST(Json, RefusesBadText) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string cases[] = {
        "", "NULL", "{\"a\":", "[1] 2", "1e999", deep, std::string(9 << 20, ' ') + "1"};
    for (const std::string& text : cases) EXPECT_THROW(parseJson(text), DataError) << text.substr(0, 10);
    EXPECT_FALSE(fromJson<std::vector<int>>("[1"));
}

TEST(Zlib, UnpacksWithinItsLimitAndRefusesDamage) {
    EXPECT_EQ(asText(inflate(test::hex("78 9c 4b 4c 4a 06 00 02 4d 01 27"))), "abc");

    const Bytes large(200'000, 7);
    Bytes packed = deflate(large);
    EXPECT_EQ(inflate(packed, large.size()), large);
    EXPECT_THROW(inflate(packed, large.size() - 1), DataError);
    EXPECT_THROW(inflate(ByteView(packed).first(packed.size() - 1)), DataError);
    EXPECT_THROW(inflate({}), DataError);
    packed.back() ^= 1;
    EXPECT_THROW(inflate(packed), DataError);
}

TEST(Xml, ReadsElementsAndAttributesAndRefusesBadText) {
    const XmlElement root =
        parseXml(R"(<?xml version="1.0"?><atlas>text<a name="x&amp;y" w="2.5"/><b/></atlas>)");
    ASSERT_EQ(root.children.size(), 2);
    const XmlElement& first = *root.child("a");
    EXPECT_EQ(first.attribute("name"), "x&y");
    EXPECT_EQ(first.number("w"), 2.5);
    EXPECT_EQ(first.number("h", 9), 9);
    EXPECT_THROW(first.number("name"), DataError);

    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += i < 50'000 ? "<a>" : "</a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        EXPECT_THROW(parseXml(text), DataError);
    }
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_NE(secureRandomBytes(16), secureRandomBytes(16));
}

TEST(PercentEncoding, LeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(percentEncode("a-Z_9.~ /?&%é"), "a-Z_9.~%20%2F%3F%26%25%C3%A9");
}

}  // namespace
}  // namespace platform
