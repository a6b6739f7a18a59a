/*
 * Holds the lenient readings of objects, Booleans and texts.
 */
#include "platform/data/record.h"

#include <cmath>

namespace platform {

std::optional<Value> asObject(const Value& value) {
    if (value.isObject()) return value;
    if (!value.isArray()) return std::nullopt;

    Value::Members members;
    // The size before insertion is the item's position, so the keys run "0", "1", "2".
    for (const Value& item : value.items()) members.emplace(std::to_string(members.size()), item);
    return Value::object(std::move(members));
}

std::optional<bool> Codec<bool>::read(const Value& value) {
    // Numbers are tried first, so a text that reads as zero is false.
    if (const auto number = value.toNumber()) return *number != 0 && !std::isnan(*number);
    if (value.isText()) return value.truthy();
    return std::nullopt;
}

std::optional<std::string> Codec<std::string>::read(const Value& value) {
    if (value.isText()) return value.text();
    if (value.isNumber()) return numberToText(value.toNumber().value_or(0));
    return std::nullopt;
}

}  // namespace platform
