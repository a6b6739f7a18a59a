/*
 * Feeds fixed inputs to the JSON, number, zlib, XML, digest and percent-encoding functions and
 * compares the results with literal answers. The readers are tested from both sides: sound input
 * must give the exact value, and damaged, oversized or too deeply nested input must end in a
 * DataError or an empty result. The tests share no state, so they can run in any order.
 */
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
    // JSON has no NaN, so it is written as null. The lone byte 0xff is not valid UTF-8 and is
    // replaced by U+FFFD, whose bytes are ef bf bd.
    EXPECT_EQ(toJson(Value::array({std::nan(""), "\xff"})), "[null,\"\xef\xbf\xbd\"]");
}

TEST(Json, RefusesBadText) {
    // The brackets balance, so only the nesting depth of 100,000 gives a reason to refuse this
    // text.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The last text is a valid number behind 9 MiB of spaces, which makes its length the only
    // reason to refuse it. 1e999 is well formed but exceeds the range of a double.
    const std::string cases[] = {
        "", "NULL", "{\"a\":", "[1] 2", "1e999", deep, std::string(9 << 20, ' ') + "1"};
    // The failure message shows only ten characters, as two of the texts are very long.
    for (const std::string& text : cases) EXPECT_THROW(parseJson(text), DataError) << text.substr(0, 10);
    // fromJson reports bad text by an empty result, where parseJson throws.
    EXPECT_FALSE(fromJson<std::vector<int>>("[1"));
}

TEST(NumberText, IsTheShortestThatReadsBackWithAnExponentOnlyFarFromOne) {
    // The pairs 1e20 and 1e21, and 0.000001 and 1.2345e-7, mark where plain digits give way to an
    // exponent. Negative zero is written as "0" and still passes the reading check, because 0 ==
    // -0.0.
    const std::pair<double, std::string_view> cases[] = {
        {0.1 + 0.2, "0.30000000000000004"},
        {-1.5, "-1.5"},
        {123.456, "123.456"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.000001, "0.000001"},
        {-0.0000012345, "-0.0000012345"},
        {1.2345e-7, "1.2345e-7"},
        {5e-324, "5e-324"},
        {-0.0, "0"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToText(number), text);
        // Infinity is tested for writing only.
        if (std::isfinite(number)) {
            EXPECT_EQ(textToNumber(text), number) << text;
        }
    }
}

TEST(Zlib, UnpacksWithinItsLimitAndRefusesDamage) {
    // Both packed texts hold the same run 4b 4c 4a 06 00 and differ in what surrounds it, so
    // inflate has to recognise either wrapper by itself.
    EXPECT_EQ(asText(inflate(test::hex("78 9c 4b 4c 4a 06 00 02 4d 01 27"))), "abc");
    EXPECT_EQ(
        asText(inflate(test::hex("1f 8b 08 00 00 00 00 00 00 03 4b 4c 4a 06 00 c2 41 24 35 03 00 00 00"))),
        "abc")
        << "gzip";

    const Bytes large(200'000, 7);
    Bytes packed = deflate(large);
    EXPECT_EQ(inflate(packed, large.size()), large);
    // The limit is inclusive: 200,000 bytes pass a limit of 200,000 and fail one of 199,999, with
    // an error type of its own.
    EXPECT_THROW(inflate(packed, large.size() - 1), InflatedTooLarge);
    EXPECT_THROW(inflate(ByteView(packed).first(packed.size() - 1)), DataError);
    EXPECT_THROW(inflate({}), DataError);
    // One flipped bit keeps the length right, so the damage has to be noticed from the content.
    // This comes last because it changes packed for good.
    packed.back() ^= 1;
    EXPECT_THROW(inflate(packed), DataError);
}

TEST(Xml, ReadsElementsAndAttributesAndRefusesBadText) {
    const XmlElement root =
        parseXml(R"(<?xml version="1.0"?><atlas>text<a name="x&amp;y" w="2.5"/><b/></atlas>)");
    // The loose text inside atlas is not counted as a child; only the elements a and b are.
    ASSERT_EQ(root.children.size(), 2);
    const XmlElement& first = *root.child("a");
    EXPECT_EQ(first.attribute("name"), "x&y");
    EXPECT_EQ(first.number("w"), 2.5);
    // The fallback serves a missing attribute only. One that is present but not a number, such as
    // name, throws.
    EXPECT_EQ(first.number("h", 9), 9);
    EXPECT_THROW(first.number("name"), DataError);

    std::string deep;
    // 50,000 opening tags are followed by as many closing ones, so the text is well formed and
    // only its depth can be refused.
    for (int i = 0; i < 100'000; ++i) deep += i < 50'000 ? "<a>" : "</a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        EXPECT_THROW(parseXml(text), DataError);
    }
}

TEST(Digests, MatchThePublishedVectors) {
    // Padding takes at least 9 bytes, one marker and an 8-byte length, in blocks of 64. So 55 + 9
    // = 64 just fits one block, 56 + 9 = 65 needs a second, and 119 + 9 = 128 fills two.
    struct Vector {
        std::string text;
        const char* sha1;
        const char* md5;
    };
    // Lengths on both sides of where the padding needs a second block.
    const Vector vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a",
         "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699",
         "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5",
         "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d",
         "014842d480b571495a4a0363793f7367"},
        {std::string(119, 'a'), "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56",
         "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
         "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [text, sha1, md5] : vectors) {
        EXPECT_EQ(sha1Hex(text), sha1) << text.size();
        EXPECT_EQ(md5Hex(text), md5) << text.size();
    }
    // Two honest draws of 128 random bits coincide so rarely that equality means a broken source.
    EXPECT_NE(secureRandomBytes(16), secureRandomBytes(16));
    EXPECT_EQ(secureRandomBytes(1000).size(), 1000U);
}

TEST(PercentEncoding, LeavesOnlyUnreservedCharacters) {
    // Escaping works on UTF-8 bytes, so é becomes two escapes, C3 and A9. The hex digits are upper
    // case, and a space becomes %20, not a plus sign.
    EXPECT_EQ(percentEncode("a-Z_9.~ /?&%é"), "a-Z_9.~%20%2F%3F%26%25%C3%A9");
}

}  // namespace
}  // namespace platform
