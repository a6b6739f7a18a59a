#include "platform/data/json.h"
#include "tests/fuzz/driver/target.h"
#include "tests/support/runtime/hex.h"

namespace fuzz {
namespace {

void run(ByteView input) {
    const std::optional<Value> value = attempt(decodeAmf3, input);
    if (!value) return;
    toJson(*value);
    for (const EqualObjects equalObjects : {EqualObjects::Repeated, EqualObjects::Referenced}) {
        require(decodeAmf3(encodeAmf3(*value, equalObjects)) == *value,
                "What was read survives being written");
    }
}

}  // namespace

Target makeTarget() {
    const Value typed = Value::object({{"idx", 300}, {"name", "Ada"}}, "VO_Player");
    return {
        .format = AMF3,
        .seeds =
            {amf3FromJson(R"({"a": [1, -70000, 0.5, true, null, "a"], "b": {"a": {}}})"),
             encodeAmf3(Value::array({typed, typed, Bytes{1, 2}}), EqualObjects::Referenced),
             // An array with a named entry, a date and XML, which are read but never written.
             test::hex("09 05 03 'k' 00 01 08 01 0000000000000000 0b 03 'x'"),
             // The three vectors of numbers, the vector of objects and the dictionary, which are read
             // but never written, with references to a vector and to the vector's type name.
             test::hex(
                 "09 0b 01 0d 03 00 ffffffff 0e 03 01 00000007 0f 03 00 3ff8000000000000"
                 "10 03 00 07 'Pet' 0a 13 00 09 'name' 06 07 'Rex' 11 05 00 06 03 'k' 0d 02 04 07 06 00")},
        .run = run};
}

}  // namespace fuzz
