/*
 * Holds the AMF3 codec and the remoting packets to byte listings, in which quoted text stands for
 * its own bytes. Values are encoded and compared with a listing, decoded and compared with the
 * value, or both. Input that is cut short, contradicts itself or would grow out of proportion must
 * end in a DataError. Much of the detail is about references: strings, objects and classes are
 * numbered as they appear, and both directions must count alike.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/amf3.h"
#include "platform/data/json.h"
#include "platform/data/remoting.h"
#include "tests/support/runtime/hex.h"

namespace platform {
namespace {

using test::hex;
using Case = std::pair<std::string, Value>;

Value pet(const char* name) {
    return Value::object({{"name", name}}, "Pet");
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

TEST(Amf3, WritesAndReadsThePublishedBytesAndRefusesThemCutShort) {
    // Integers have 29 bits with sign, so 0x10000000 is one too many and becomes a double, as does
    // -0.0, whose sign an integer would lose. A length is doubled and has 1 added: "hi" has 05. An
    // even number is a reference, so 06 00 means string 0. The empty string is always 01 and takes
    // no number, which is why "hi" is 0. In the last case 0a 01 refers to the class of the first
    // pet, and 06 00 to the class name "Pet".
    const Case cases[] = {
        {"01", nullptr},
        {"02", false},
        {"03", true},
        {"04 7f", 127},
        {"04 81 00", 128},
        {"04 81 80 00", 0x4000},
        {"04 ff ff 7f", 0x1FFFFF},
        {"04 80 c0 80 00", 0x200000},
        {"04 bf ff ff ff", 0xFFFFFFF},
        {"04 ff ff ff ff", -1},
        {"04 c0 80 80 00", -0x10000000},
        {"05 41 b0 00 00 00 00 00 00", 0x10000000},
        {"05 3f f8 00 00 00 00 00 00", 1.5},
        {"05 80 00 00 00 00 00 00 00", -0.0},
        {"0c 05 00 ff", Bytes{0, 255}},
        {"09 09 01 06 01 06 05 'hi' 06 01 06 00", Value::array({"", "hi", "", "hi"})},
        {"0a 0b 01 03 'a' 0a 01 00 04 01 01 01", parseJson(R"({"a":{"a":1}})")},
        {"09 05 01 0a 13 07 'Pet' 09 'name' 06 07 'Rex' 0a 01 06 00", Value::array({pet("Rex"), pet("Pet")})},
    };
    for (const auto& [listing, value] : cases) {
        SCOPED_TRACE(listing);
        const Bytes bytes = hex(listing);
        EXPECT_EQ(encodeAmf3(value), bytes);
        EXPECT_EQ(decodeAmf3(bytes), value);
        // No proper beginning of a listing, the empty one included, may pass for a value.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(decodeAmf3(ByteView(bytes).first(size)), DataError);
        }
    }
}

TEST(Amf3, KeepsObjectsOfOneClassWithDifferentMembersApart) {
    // A writer that knew classes by name alone would give the second pet the members of the first.
    const Value pets = Value::array({pet("Rex"), Value::object({{"age", 3}}, "Pet"), pet("Tom")});
    EXPECT_EQ(decodeAmf3(encodeAmf3(pets)), pets);
}

TEST(Amf3, RefersToAnEqualObjectWhenAskedTo) {
    const Value pets =
        Value::array({Bytes{7}, pet("Rex"), Value::array({pet("Tom"), pet("Rex"), pet("Tom")})});
    const Bytes bytes = encodeAmf3(pets, EqualObjects::Referenced);
    // The objects are numbered from the outer array at 0: the bytes are 1, Rex 2, the inner array
    // 3 and Tom 4. So 0a 04 is Rex again and 0a 08 Tom. Leaving the bytes out of the count would
    // shift both.
    EXPECT_EQ(
        bytes,
        hex("09 07 01 0c 03 07 0a 13 07 'Pet' 09 'name' 06 07 'Rex' 09 07 01 0a 01 06 07 'Tom' 0a 04 0a 08"));
    EXPECT_EQ(decodeAmf3(bytes), pets);
}

/// A writer repeats what it wrote of an object that it meets again; what it writes must not depend on it.
TEST(Amf3, WritesASharedObjectAsItWritesEqualCopies) {
    // Functions rather than values, so that each call builds an object of its own that is equal to
    // the others but not shared.
    const std::function<Value()> makers[] = {
        [] { return pet("Rex"); },
        [] {
            return Value::object({{"age", 3}, {"kind", "cat"}});
        },
        [] {
            return Value::object({{"chip", Bytes{1, 2}}}, "Pet");
        },
        [] {
            return Value::object({{"toys", Value::array({"ball"})}});
        },
        [] { return Value::object(); },
    };
    for (const auto& make : makers) {
        SCOPED_TRACE(&make - makers);
        const Value shared = make();
        for (const EqualObjects equal : {EqualObjects::Repeated, EqualObjects::Referenced}) {
            // The first "Rex" spells out its class and its texts, while the later ones refer to
            // them. Bytes copied unchanged from the first would therefore be wrong.
            const Value sharing = Value::array({shared, pet("Tom"), shared, shared});
            const Value copies = Value::array({make(), pet("Tom"), make(), make()});
            EXPECT_EQ(encodeAmf3(sharing, equal), encodeAmf3(copies, equal));
            EXPECT_EQ(decodeAmf3(encodeAmf3(sharing, equal)), copies);
        }
    }
}

/// A table of `size` records, each with a text of its own when `named`.
Value table(int size, std::string_view name) {
    Value::Members records;
    for (int index = 0; index < size; ++index) {
        Value::Members record{{"moves", index % 3}};
        // There are only five texts to a table: records 2 and 7 both get "a2". The later ones are
        // written as references, whose numbers depend on what came before the table.
        if (!name.empty()) record.emplace("name", fmt::format("{}{}", name, index % 5));
        // Records with an odd index are of class "Row" and the others have no class, so a table
        // needs more than one class reference.
        records.emplace(fmt::format("0_{}", index), Value::object(std::move(record), index % 2 ? "Row" : ""));
    }
    return Value::object(std::move(records));
}

/// A table of the last write is repeated with its references moved to where it now starts.
TEST(Amf3, RepeatsTheTablesOfTheLastWriteWhereverTheyNowStart) {
    const Value first = table(40, "a");
    const Value grown = table(41, "b");
    const Value plain = table(50, "");
    const Value small = table(3, "c");
    // Step 1 repeats step 0 unchanged. Step 2 swaps the first table, which moves the others. Step
    // 3 puts the plain table in front, and step 4 nests the tables deeper and brings back `first`,
    // which the two steps before did without.
    const Value steps[] = {
        Value::object({{"x", first}, {"y", plain}, {"z", small}}),
        Value::object({{"x", first}, {"y", plain}, {"z", small}}),
        Value::object({{"x", grown}, {"y", plain}, {"z", small}}),
        Value::array({plain, Value::object({{"x", grown}, {"y", plain}})}),
        Value::object({{"levels", Value::object({{"x", grown}, {"y", first}})}, {"z", plain}}),
    };
    Amf3Segments carried;
    for (const Value& step : steps) {
        SCOPED_TRACE(&step - steps);
        // Empty for each step, so the expected bytes come from a write that has nothing to repeat,
        // while `carried` goes from step to step.
        Amf3Segments fresh;
        const Bytes bytes = encodeAmf3(step, carried);
        EXPECT_EQ(bytes, encodeAmf3(step, fresh));
        EXPECT_EQ(decodeAmf3(bytes), step);
    }
}

TEST(Amf3, ReadsFormsThatOnlyOthersWrite) {
    // Undefined reads as null, a date as its milliseconds and XML as its text. The date takes a
    // place among the objects: 08 02 refers to object 1, after the array at 0. An array with a
    // named item becomes an object whose dense items have their indexes for names. Marker 1b is a
    // class with one fixed member that allows further ones, here "b".
    const Case cases[] = {
        {"00", nullptr},
        {"09 05 01 08 01 40 8f 40 00 00 00 00 00 08 02", Value::array({1000, 1000})},
        {"09 03 03 'k' 03 01 04 07", parseJson(R"({"k":true,"0":7})")},
        {"09 05 01 0a 0b 01 01 0a 02", parseJson("[{},{}]")},
        // The dense part comes last and takes the place of a named item of the same index.
        {"09 05 03 '1' 06 03 'a' 01 04 07 04 08", parseJson(R"({"0":7,"1":8})")},
        {"0a 1b 03 'T' 03 'a' 04 01 03 'b' 04 02 01", Value::object({{"a", 1}, {"b", 2}}, "T")},
        {"0b 09 '<a/>'", "<a/>"},
    };
    for (const auto& [listing, value] : cases) EXPECT_EQ(decodeAmf3(hex(listing)), value) << listing;
}

/// Each vector and the dictionary, with the flag byte that a value does not keep set both ways.
TEST(Amf3, ReadsVectorsAsArraysAndADictionaryAsAnObjectByItsKeys) {
    // The same four bytes ff ff ff ff are -1 in a vector of marker 0d and 4294967295 in one of 0e.
    // In a dictionary a key that comes twice keeps its last value, so "k" ends as 2, and the
    // number -0.0 is named "0".
    const Case cases[] = {
        {"0d 07 00 00 00 00 01 ff ff ff ff 80 00 00 00", Value::array({1, -1, -2147483648.0})},
        {"0e 05 01 ff ff ff ff 00 00 00 00", Value::array({4294967295.0, 0})},
        {"0f 05 00 3f f8 00 00 00 00 00 00 80 00 00 00 00 00 00 00", Value::array({1.5, -0.0})},
        {"0f 01 01", Value::array()},
        // The type name is the first string of the table, and the element's class refers to it.
        {"10 05 00 07 'Pet' 0a 13 00 09 'name' 06 07 'Rex' 04 05", Value::array({pet("Rex"), 5})},
        {"10 03 01 01 06 03 'a'", Value::array({"a"})},
        {"11 07 00 06 03 'k' 04 01 04 02 06 00 05 3f f8 00 00 00 00 00 00 03",
         parseJson(R"({"k":1,"2":"k","1.5":true})")},
        {"11 05 01 06 03 'k' 04 01 06 00 04 02", parseJson(R"({"k":2})")},
        // A number key is named as ECMAScript writes the number.
        {"11 11 00 05 7f f0 00 00 00 00 00 00 04 01  05 ff f0 00 00 00 00 00 00 04 02"
         "  05 7f f8 00 00 00 00 00 00 04 03  05 3e 7a d7 f2 9a bc af 48 04 04"
         "  05 43 41 c3 79 37 e0 80 00 04 05  05 44 4b 1a e4 d6 e2 ef 50 04 06"
         "  05 3f b9 99 99 99 99 99 9a 04 07  05 80 00 00 00 00 00 00 00 04 08",
         parseJson(R"({"Infinity":1,"-Infinity":2,"NaN":3,"1e-7":4,"10000000000000000":5,"1e+21":6,)"
                   R"("0.1":7,"0":8})")},
        {"11 01 00", Value::object()},
    };
    for (const auto& [listing, value] : cases) {
        SCOPED_TRACE(listing);
        const Bytes bytes = hex(listing);
        EXPECT_EQ(decodeAmf3(bytes), value);
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(decodeAmf3(ByteView(bytes).first(size)), DataError);
        }
    }
}

/// Vectors and dictionaries take places among the objects, and a vector's type name among the strings.
TEST(Amf3, ReferencesReachVectorsAndDictionariesInTheObjectTable) {
    const Value vector = Value::array({9});
    const Value dictionary = Value::object({{"v", vector}});
    // The outer array is object 0, the vector 1 and the dictionary 2. So 0e 02 within the
    // dictionary is the vector, 11 04 the dictionary again, and the closing 09 02 reaches the
    // vector although its marker is that of an array.
    EXPECT_EQ(decodeAmf3(hex("09 0b 01 0e 03 00 00 00 00 09 11 03 00 06 03 'v' 0e 02 11 04 06 00 09 02")),
              Value::array({vector, dictionary, dictionary, "v", vector}));
    // The vector is empty, but its type name still becomes string 0, which the pet uses as its
    // class name and as its own name.
    EXPECT_EQ(decodeAmf3(hex("09 05 01 10 01 00 07 'Pet' 0a 13 00 09 'name' 06 00")),
              Value::array({Value::array(), pet("Pet")}));
}

TEST(Amf3, RefusesMalformedVectorsAndDictionaries) {
    // The length bytes 82 b1 96 81 hold 10,000,001, which is 5,000,000 numbers. All their bytes
    // are supplied, so the refusal must come from the limit on size and not from missing input.
    Bytes tooManyNumbers = hex("0d 82 b1 96 81 00");
    tooManyNumbers.resize(tooManyNumbers.size() + 5'000'000 * 4);

    // The counts near ff ff ff ff claim 268,435,455 entries, so they have to be checked against
    // the bytes that are left before room is made. The dictionary within itself refers to object 0
    // while that is still being read.
    const std::pair<std::string, Bytes> cases[] = {
        {"a flag that is neither 0 nor 1", hex("0d 03 02 00 00 00 01")},
        {"a weak-keys flag of 2", hex("11 03 02 06 03 'k' 04 01")},
        {"a null key", hex("11 03 00 01 04 01")},
        {"an empty key", hex("11 03 00 06 01 04 01")},
        {"a Boolean key", hex("11 03 00 03 04 01")},
        {"an object for a key", hex("11 03 00 0a 0b 01 01 04 01")},
        {"a dictionary within itself", hex("11 03 00 06 03 'k' 11 00")},
        {"the most doubles that a length can say", hex("0f ff ff ff ff 00 00")},
        {"more objects than bytes", hex("10 ff ff ff ff 00 01 01")},
        {"more entries than bytes", hex("11 ff ff ff ff 00 04 01 04 01")},
        {"more numbers than the size allowed", tooManyNumbers},
        {"dictionaries nested too deeply", hex(repeated("11 03 00 06 03 'k' ", 100) + "01")},
    };
    for (const auto& [what, bytes] : cases) EXPECT_THROW(decodeAmf3(bytes), DataError) << what;
}

TEST(Amf3, RefusesWhatWouldRunAway) {
    // Each array holds the one before it twice.
    std::string doubling = "09 51 01 09 01 01";
    for (int i = 1; i < 40; ++i) doubling += fmt::format(" 09 05 01 09 {0:02x} 09 {0:02x}", 2 * i);
    // An array of 65,535 items: one text of 8,192 letters and 65,534 references to it. About 139
    // KB of input would unfold to more than 500 MB of text.
    const std::string sharedText =
        "09 87 ff 7f 01 06 81 80 01" + repeated("61", 0x2000) + repeated("06 00", 0xFFFE);

    // The short ones include an unknown marker, a byte left over after the value, references into
    // empty tables and an array that holds itself. The last is never nested more than 41 deep as
    // written, but its closing 09 02 refers to the first chain of 40 arrays, which makes 81. Depth
    // must therefore be counted through references.
    const std::string cases[] = {
        "20",
        "01 01",
        "06 00",
        "09 00",
        "0a 01",
        "0a 07 03 'X'",
        "0a 13 01 01 01",
        "09 03 01 09 00",
        "09 ff ff ff ff 01",
        "0c ff ff ff ff",
        "0a ff ff ff f3 01",
        repeated("09 03 01", 100'000) + "01",
        doubling,
        sharedText,
        "09 05 01" + repeated("09 03 01", 40) + "01" + repeated("09 03 01", 40) + "09 02",
    };
    for (const std::string& listing : cases) {
        // Some listings run to hundreds of thousands of characters, so a failure prints only the
        // start.
        EXPECT_THROW(decodeAmf3(hex(listing)), DataError) << listing.substr(0, 40);
    }
}

TEST(Remoting, WritesACallAsPublishedAndReadsBothDirectionsBack) {
    // The packet's own frame is AMF0: the name has 0x19 = 25 bytes and the body 0x0e = 14. The
    // arguments are an AMF0 array in which the byte 11 switches to AMF3 for the item.
    EXPECT_EQ(encodeRemotingCall({"PlayerServices.checkEmail", "/1", {"a@b.co"}}),
              hex("00 03 00 00 00 01 00 19 'PlayerServices.checkEmail' 00 02 '/1' 00 00 00 0e"
                  "0a 00 00 00 01 11 06 0d 'a@b.co'"));

    // "twice" occurs in two arguments. If the writer and the reader disagreed on whether the
    // string numbers start again with each argument, it would not come back. The answers below do
    // the same with "same".
    const Value::Array arguments{"twice", pet("twice"), nullptr, pet("Rex")};
    EXPECT_EQ(decodeRemotingCalls(encodeRemotingCall({"A.b", "/7", arguments})).at(0).arguments, arguments);

    const auto answers =
        decodeRemotingAnswers(encodeRemotingAnswers({{"/1", false, "same"}, {"/2", true, "same"}}));
    ASSERT_EQ(answers.size(), 2);
    EXPECT_FALSE(answers[0].fault);
    EXPECT_TRUE(answers[1].fault);
    EXPECT_EQ(answers[1].responseId, "/2");
    EXPECT_EQ(answers[1].body, "same");
}

TEST(Remoting, WritesACallsHeadersAndGivesThemToEveryCallOfThePacket) {
    // One header for each value of mustUnderstand, so a flag that got lost or was always set would
    // show.
    const RemotingCall call{"A.b", "/1", {}, {{"changeId", false, "c1"}, {"Seen", true, pet("Rex")}}};
    EXPECT_EQ(encodeRemotingCall({"A.b", "/1", {}, {call.headers[0]}}),
              hex("00 03 00 01 00 08 'changeId' 00 00 00 00 05 11 06 05 'c1'"
                  "00 01 00 03 'A.b' 00 02 '/1' 00 00 00 05 0a 00 00 00 00"));
    const RemotingCall back = decodeRemotingCalls(encodeRemotingCall(call)).at(0);
    ASSERT_EQ(back.headers.size(), 2);
    for (std::size_t i = 0; i < back.headers.size(); ++i) {
        EXPECT_EQ(back.headers[i].name, call.headers[i].name);
        EXPECT_EQ(back.headers[i].mustUnderstand, call.headers[i].mustUnderstand);
        EXPECT_EQ(back.headers[i].value, call.headers[i].value);
    }

    // AMF0 headers that this reader has no use for, before two calls.
    const Bytes packet =
        hex("00 00 00 02 00 0b 'Credentials' 01 ff ff ff ff 03 00 04 'user' 02 00 01 'x' 00 00 09"
            "00 08 'changeId' 00 00 00 00 05 02 00 02 'c2'"
            "00 02 00 03 'A.b' 00 02 '/1' ff ff ff ff 0a 00 00 00 01 00 40 00 00 00 00 00 00 00"
            "00 03 'C.d' 00 02 '/2' ff ff ff ff 0a 00 00 00 00");
    const auto calls = decodeRemotingCalls(packet);
    ASSERT_EQ(calls.size(), 2);
    // Headers belong to the packet, so both calls must have both of them.
    for (const RemotingCall& each : calls) {
        ASSERT_EQ(each.headers.size(), 2);
        EXPECT_TRUE(each.headers[0].mustUnderstand);
        EXPECT_EQ(each.headers[0].value, Value::object({{"user", "x"}}));
        EXPECT_EQ(each.headers[1].name, "changeId");
        EXPECT_EQ(each.headers[1].value, "c2");
    }
    EXPECT_EQ(calls[0].arguments, Value::Array{2});
    EXPECT_EQ(calls[1].target, "C.d");
    for (std::size_t size = 0; size < packet.size(); ++size) {
        EXPECT_THROW(decodeRemotingCalls(ByteView(packet).first(size)), DataError);
    }
}

TEST(Remoting, ReadsAnAmf0AnswerPastHeadersAndDebugMessages) {
    // The body for onDebugEvents is passed over and only the result counts. In its array, 07 00 01
    // refers to object 1, the pet, after the array at 0. The count of an array with named items is
    // not relied on: the first says 0 but has an item "7" and becomes an object, while the item
    // "0" of the second makes a true array. The date ends in two bytes of time zone, and 11
    // switches to AMF3 for the 5.
    const Bytes packet =
        hex("00 00 00 01 00 04 'Note' 00 ff ff ff ff 02 00 01 'x' 00 02"
            "00 10 '/1/onDebugEvents' 00 04 'null' ff ff ff ff 05"
            "00 0b '/1/onResult' 00 04 'null' ff ff ff ff 0a 00 00 00 08"
            "10 00 03 'Pet' 00 04 'name' 0c 00 00 00 03 'Rex' 00 00 09  07 00 01"
            "08 00 00 00 00 00 01 '7' 01 01 00 00 09  08 00 00 00 01 00 01 '0' 06 00 00 09"
            "03 00 00 09  00 3f f8 00 00 00 00 00 00  0b 40 8f 40 00 00 00 00 00 00 00  11 04 05");
    const auto answers = decodeRemotingAnswers(packet);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].body, Value::array({pet("Rex"), pet("Rex"), Value::object({{"7", true}}),
                                             Value::array({Value()}), Value::object(), 1.5, 1000, 5}));

    for (std::size_t size = 0; size < packet.size(); ++size) {
        EXPECT_THROW(decodeRemotingAnswers(ByteView(packet).first(size)), DataError);
    }
    // A packet without headers and with one body, whose names are empty and whose length is given
    // as 0. What is appended is the body's value.
    const std::string start = "00 00 00 00 00 01 00 00 00 00 00 00 00 00";
    EXPECT_THROW(decodeRemotingAnswers(hex(start + repeated("0a 00 00 00 01", 100'000))), DataError);
    // The one item refers to object 0, the array that is still being read.
    EXPECT_THROW(decodeRemotingAnswers(hex(start + "0a 00 00 00 01 07 00 00")), DataError);
    // A web server's error page instead of a packet must end in the same DataError.
    EXPECT_THROW(decodeRemotingAnswers(asBytes("<html>Not found</html>")), DataError);
}

}  // namespace
}  // namespace platform
