/*
 * Converts between JSON text and `Value` by way of the nlohmann library's tree. Reading checks the
 * text's size, parses it, and then copies the tree recursively while a `ReadBudget` limits the
 * nesting. Writing builds a tree from the value and dumps it without line breaks.
 */
#include "platform/data/json.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/data/read_budget.h"

namespace platform {

namespace {

using Json = nlohmann::json;

constexpr std::size_t MAX_TEXT_SIZE = std::size_t{8} << 20;
/// Beyond this, not every whole number is a `double`.
constexpr double MAX_EXACT_INTEGER = 0x1p53;

Value convert(const Json& json, ReadBudget& budget) {
    if (json.is_boolean()) return json.get<bool>();
    // Integers become doubles too, so those beyond 2^53 may be rounded.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_structured()) return {};

    // Lives until this array or object is complete, so the recursive calls below count as deeper
    // levels.
    const ReadBudget::Level level(budget);
    if (json.is_array()) {
        Value::Array items;
        items.reserve(json.size());
        for (const Json& item : json) items.push_back(convert(item, budget));
        return items;
    }
    Value::Members members;
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        members.emplace_hint(members.end(), name, convert(member, budget));
    }
    return Value::object(std::move(members));
}

Json convert(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Boolean: return value.truthy();
        case Value::Kind::Text: return value.text();
        case Value::Kind::Number: {
            const double number = *value.toNumber();
            // Whole numbers are written without a fraction, 3.0 as 3, while 0.5 stays as it is.
            // Not-a-number and infinity fail the first comparison, stay doubles and are dumped as
            // null.
            const bool whole = std::abs(number) <= MAX_EXACT_INTEGER && number == std::trunc(number);
            return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
        }
        case Value::Kind::Array: {
            Json array = Json::array();
            for (const Value& item : value.items()) array.push_back(convert(item));
            return array;
        }
        case Value::Kind::Object: {
            Json object = Json::object();
            for (const auto& [name, member] : value.members()) object[name] = convert(member);
            return object;
        }
        default: return nullptr;
    }
}

}  // namespace

Value parseJson(std::string_view text) {
    if (text.size() > MAX_TEXT_SIZE) throw DataError("The JSON text is too large");
    try {
        ReadBudget budget;
        return convert(Json::parse(text), budget);
    } catch (const Json::exception& error) {
        // Callers thus meet one exception type for bad input; a `DataError` from the budget passes
        // through unchanged.
        throw DataError(error.what());
    }
}

std::string toJson(const Value& value) {
    constexpr int NO_INDENT = -1;
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    return convert(value).dump(NO_INDENT, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
