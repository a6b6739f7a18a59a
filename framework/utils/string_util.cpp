/*
 * Fills placeholders, turns values and numbers into text, and checks the form of email addresses.
 * `toText` is the shared conversion: `fill` applies it to arguments, and it calls itself for array
 * items and `typeName` for objects.
 */
#include "framework/utils/string_util.h"

#include <algorithm>
#include <charconv>

namespace kelvane {

namespace {

constexpr std::size_t DIGITS_IN_GROUP = 3;
constexpr std::size_t SHORTEST_TOP_DOMAIN = 2;
constexpr std::size_t LONGEST_TOP_DOMAIN = 4;

// Plain ranges keep the answer independent of the locale, and bytes outside ASCII are not letters.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

/// A letter or digit, and then any run of those, "-", "." and "_".
bool isAddressPart(std::string_view part) {
    const auto isAllowed = [](char c) { return isLetterOrDigit(c) || c == '-' || c == '.' || c == '_'; };
    return !part.empty() && isLetterOrDigit(part.front()) && std::all_of(part.begin(), part.end(), isAllowed);
}

bool isTopDomain(std::string_view part) {
    return part.size() >= SHORTEST_TOP_DOMAIN && part.size() <= LONGEST_TOP_DOMAIN &&
           std::all_of(part.begin(), part.end(), isLetter);
}

}  // namespace

std::string StringUtil::fill(std::string_view pattern, std::initializer_list<Value> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    // Walks the pattern and never the text built so far, so braces inside an argument are copied
    // as they are.
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // The number must be followed directly by "}" and have an argument. Otherwise the
            // brace is copied as ordinary text and the scan goes on behind it, so "{5}" with two
            // arguments stays whole.
            if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
                text += toText(arguments.begin()[index]);
                // Stops on the closing brace, which the loop's own step then passes.
                at = close;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

std::string typeName(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Boolean: return "Boolean";
        case Value::Kind::Number: return "Number";
        case Value::Kind::Text: return "String";
        case Value::Kind::Bytes: return "ByteArray";
        case Value::Kind::Array: return "Array";
        case Value::Kind::Object: break;
    }
    return value.className().empty() ? "Object" : value.className();
}

std::string toText(const Value& value) {
    if (value.isNull() || value.isText()) return value.text();
    if (value.isBoolean()) return value.truthy() ? "true" : "false";
    if (value.isNumber()) return numberToText(*value.toNumber());
    if (!value.isArray()) return "[object " + typeName(value) + "]";

    std::string text;
    // Nested arrays come out flat: [1, [2, 3]] gives "1,2,3". A null item leaves an empty place
    // between its commas.
    for (const Value& item : value.items()) text += toText(item) + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

std::string formatNumber(long long number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Cuts from the right, so an inserted comma never shifts a later cut: 1234567 becomes
    // "1234,567" and then "1,234,567". Counting from the first digit keeps a comma from following
    // the minus sign, as in "-123,456".
    for (std::size_t cut = text.size(); cut > firstDigit + DIGITS_IN_GROUP;) {
        cut -= DIGITS_IN_GROUP;
        text.insert(cut, 1, ',');
    }
    return text;
}

std::string leadingZero(long long val, std::size_t places) {
    const std::string text = std::to_string(val);
    // `min` keeps the unsigned subtraction from wrapping when the number is already long enough: 7
    // gives "07", and 123 stays "123". A minus sign counts as a place.
    return std::string(places - std::min(places, text.size()), '0') + text;
}

bool validateEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    const std::size_t lastDot = email.rfind('.');
    // The last dot must come after the first "@", which also keeps the length taken below from
    // wrapping.
    if (at == std::string_view::npos || lastDot == std::string_view::npos || lastDot < at) return false;
    // A second "@" lands in one of the later parts, and neither allows it. A dot directly after
    // the "@" with no other behind it leaves the middle part empty, which is refused.
    return isAddressPart(email.substr(0, at)) && isAddressPart(email.substr(at + 1, lastDot - at - 1)) &&
           isTopDomain(email.substr(lastDot + 1));
}

}  // namespace kelvane
