/*
 * Pins down the small helpers for e-mail addresses, texts, colours and the log by fixed examples,
 * mostly at the edges of what they accept.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/utils/color_util.h"
#include "framework/utils/log.h"
#include "framework/utils/string_util.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using namespace kelvane;

TEST(ValidateEmail, TakesOnlyWholeAddresses) {
    for (const char* good : {"a@b.cc", "A-1._@x_y.z-9.INFO", "a@b..cc"})
        EXPECT_TRUE(validateEmail(good)) << good;
    // The ending must have two to four letters: "cc" and "INFO" pass above, while "c", "ccccc" and
    // "c1" fail. The trailing newline shows that the whole text has to match.
    for (const char* bad : {"", ".a@b.cc", "-a@b.cc", "a.b.cc", "a.b@cc", "@b.cc", "a@.cc", "a@-b.cc",
                            "a@b.c", "a@b.ccccc", "a@b.c1", "a@b@c.dd", "a+1@b.cc", "a@b.cc\n", "é@b.cc"}) {
        EXPECT_FALSE(validateEmail(bad)) << bad;
    }
}

// The address has over a million characters, and the second one is wrong only in the last. A
// matcher that recursed or went back for each part would run out of stack or time.
TEST(ValidateEmail, CopesWithAHugeText) {
    std::string address = "a@";
    for (int part = 0; part < 500'000; ++part) address += "b.";
    EXPECT_TRUE(validateEmail(address + "org"));
    EXPECT_FALSE(validateEmail(address + "!"));
}

TEST(Texts, NumbersAreGroupedAndPadded) {
    EXPECT_EQ(formatNumber(0), "0");
    EXPECT_EQ(formatNumber(999), "999");
    EXPECT_EQ(formatNumber(1000), "1,000");
    EXPECT_EQ(formatNumber(123456789), "123,456,789");
    // Six digits behind a sign: the minus must not count as a digit, which would give "-,123,456".
    EXPECT_EQ(formatNumber(-123456), "-123,456");
    EXPECT_EQ(leadingZero(5), "05");
    EXPECT_EQ(leadingZero(7, 3), "007");
    EXPECT_EQ(leadingZero(123), "123");
}

TEST(Texts, PlaceholdersAreFilledOnce) {
    EXPECT_EQ(StringUtil::substitute("{1} of {0}, {1}", 50, 2.5), "2.5 of 50, 2.5");
    // Text brought in by an argument is not searched again, so the "{1}" from the first argument
    // stays.
    EXPECT_EQ(StringUtil::substitute("{0} and {1}", "{1}", "me"), "{1} and me");
    // Whatever has no matching argument or no closing brace is left as it stands.
    EXPECT_EQ(StringUtil::substitute("{{0}} {2} {x} {0", "a"), "{a} {2} {x} {0");
}

TEST(ColorUtil, BrightensAndDarkensWithinBounds) {
    // Each channel moves half of its way to 255, halves rounding up: 61 becomes 158, 170 becomes
    // 213 and 217 becomes 236. Percentages are held between 0 and 100, and NaN counts as 0.
    EXPECT_EQ(ColorUtil::brightenColor(0x3DAAD9, 50), 0x9ED5ECU);
    EXPECT_EQ(ColorUtil::brightenColor(0x3DAAD9, 150), 0xFFFFFFU);
    EXPECT_EQ(ColorUtil::brightenColor(0x3DAAD9, std::nan("")), 0x3DAAD9U);
    EXPECT_EQ(ColorUtil::darkenColor(0x3DAAD9, -5), 0x3DAAD9U);
    EXPECT_EQ(ColorUtil::darkenColor(0x3DAAD9, 50), 0x1F556DU);
    // Brightness is the largest channel, 217, as a share of 255.
    EXPECT_DOUBLE_EQ(ColorUtil::brightness(0x3DAAD9), 217.0 / 255);
}

TEST(Log, WritesTaggedLinesUnlessSwitchedOff) {
    TestRun run;
    // A null leaves an empty place between commas and a list is flattened. An object shows no
    // fields, so the password does not reach the log.
    Log::l("a.b::C", "x", nullptr, 1.5, true, Value::array({1, "y"}), Value::object({{"password", "p"}}));
    Log::l("a.b::C");
    Log::o("a.b::C", "map:", Value::object({{"name", "main"}}));
    // Unlike the untyped map above, this record is logged by its type name alone.
    Log::o("a.b::C", "record:", Value::object({{"password", "p"}}, "VO_Player"));
    Log::o("a.b::C", "none:", {});
    Log::enabled = false;
    Log::l("a.b::C", "unseen");

    EXPECT_EQ(run.log(),
              "[Logger:  a.b::C ] x,,1.5,true,1,y,[object Object]\n"
              "[Logger:  a.b::C ] \n"
              "[Logger:  a.b::C ] map:,[type=Object]=[name:main]\n"
              "[Logger:  a.b::C ] record:,[type=VO_Player]=\n"
              "[Logger:  a.b::C ] none:,[type=null]=Null\n");
}

}  // namespace
}  // namespace test
