/*
 * Converts structs to Value trees and back through the static fields function that each struct
 * supplies. toValue and fromValue hand that function a visitor, so one list of names and members
 * serves both directions. The tests first pin down the exact written form, then how far reading
 * bends for loosely typed input, and last which input it refuses.
 */
#include "platform/data/record.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Master has a number of its own, so that the test sees the enumerator's value written, 7, and not
// its position, 1.
enum class Rank { Novice, Master = 7 };

struct Pet {
    // The alias is written as the type name of the object and must be present again when a Pet is
    // read.
    static constexpr std::string_view ALIAS = "Pet";
    std::string name;

    // self is a deduced type, so the same function accepts a const object for writing and a
    // mutable one for reading.
    static void fields(auto& self, auto&& field) { field("name", self.name); }
};

struct Keeper {
    // These initial values are what remains when a field is absent or unreadable, so 30 is the age
    // that later tests look for.
    int age = 30;
    bool active = false;
    Rank rank = Rank::Novice;
    std::optional<double> best;
    std::map<int, std::shared_ptr<Pet>> pets;
    std::vector<std::string> tags;

    static void fields(auto& self, auto&& field) {
        field("age", self.age);
        field("active", self.active);
        field("rank", self.rank);
        field("best", self.best);
        field("pets", self.pets);
        field("tags", self.tags);
    }
};

const Value REX = Value::object({{"name", "Rex"}}, "Pet");

TEST(Record, WritesItsFieldsAndReadsThemBack) {
    const Keeper keeper{41, true, Rank::Master, {}, {{12, std::make_shared<Pet>(Pet{"Rex"})}}, {"a"}};
    // best is empty and therefore has no entry at all, not a null. The integer map key 12 turns
    // into the text "12".
    const Value expected = Value::object({{"age", 41},
                                          {"active", true},
                                          {"rank", 7},
                                          {"pets", Value::object({{"12", REX}})},
                                          {"tags", Value::array({"a"})}});
    EXPECT_EQ(toValue(keeper), expected);
    // Comparing the second writing covers the pets by content, although the map holds them by
    // pointer.
    EXPECT_EQ(toValue(fromValue<Keeper>(expected)), expected);
}

TEST(Record, ReadsWhatALooselyTypedPeerSends) {
    // The age drops its leading space and fraction, and "0" counts as false. An array read as a
    // map uses positions as keys, so REX lands at 1 and the null at 0 is skipped. In tags, 5
    // becomes text and the nested array is left out.
    const auto keeper = fromValue<Keeper>(Value::object({{"age", " 41.9"},
                                                         {"active", "0"},
                                                         {"pets", Value::array({nullptr, REX})},
                                                         {"tags", Value::array({5, Value::array()})},
                                                         {"unknown", 1}}));
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->age, 41);
    EXPECT_FALSE(keeper->active);
    ASSERT_EQ(keeper->pets.size(), 1u);
    EXPECT_EQ(keeper->pets.at(1)->name, "Rex");
    EXPECT_EQ(keeper->tags, std::vector<std::string>{"5"});
}

TEST(Record, KeepsTheDefaultOfAFieldWithTheWrongShape) {
    // None of these gives an int: two are not numeric text, 1e300 is out of range, one is NaN and
    // one is an object. Only the field falls back; the record itself is still read.
    for (const Value& age :
         Value::Array{"old", "nan", 1e300, std::numeric_limits<double>::quiet_NaN(), REX}) {
        EXPECT_EQ(fromValue<Keeper>(Value::object({{"age", age}})).value().age, 30);
    }
}

TEST(Record, RefusesAnotherShapeOrAlias) {
    EXPECT_FALSE(fromValue<Keeper>("text"));
    // A missing alias is refused just as a wrong one is.
    EXPECT_FALSE(fromValue<Pet>(Value::object({{"name", "Rex"}})));
    EXPECT_FALSE(fromValue<Pet>(Value::object({{"name", "Rex"}}, "Stone")));
}

}  // namespace
}  // namespace platform
