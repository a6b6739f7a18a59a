/*
 * Holds a value as a kind, a double for Booleans and numbers, and a shared pointer to constant
 * content for text, bytes, arrays and objects. The typed getters go through one function that
 * checks the kind before it casts and otherwise hands out an empty object, so the lookups built on
 * them need no checks of their own. The free functions at the end turn numbers into text and back.
 */
#include "platform/data/value.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Failed lookups refer to this one, which lets them return a reference without making a value.
const Value NULL_VALUE;

}  // namespace

struct Value::Object {
    Members members;
    std::string className;
};

Value::Value(std::string text)
    : mKind(Kind::Text), mContent(std::make_shared<std::string>(std::move(text))) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(Bytes bytes) : mKind(Kind::Bytes), mContent(std::make_shared<Bytes>(std::move(bytes))) {}

Value::Value(Array items) : mKind(Kind::Array), mContent(std::make_shared<Array>(std::move(items))) {}

Value Value::array(Array items) {
    return Value(std::move(items));
}

Value Value::object(Members members, std::string className) {
    Value value;
    value.mKind = Kind::Object;
    value.mContent = std::make_shared<Object>(Object{std::move(members), std::move(className)});
    return value;
}

// The pointer has lost its type, so the cast holds only while each kind is stored as the same
// Content everywhere. The pointer is tested too because a moved-from value keeps its kind but not
// its content.
template <class Content>
const Content& Value::content(Kind kind) const {
    static const Content EMPTY{};
    return mKind == kind && mContent ? *static_cast<const Content*>(mContent.get()) : EMPTY;
}

bool Value::truthy() const {
    switch (mKind) {
        case Kind::Null: return false;
        case Kind::Boolean:
        case Kind::Number: return mScalar != 0 && !std::isnan(mScalar);
        case Kind::Text: return !text().empty();
        default: return true;
    }
}

std::optional<double> Value::toNumber() const {
    if (isNumber() || isBoolean()) return mScalar;
    // The remaining kinds have an empty text, which spells no number, so null gives nothing rather
    // than 0.
    return textToNumber(text());
}

const std::string& Value::text() const {
    return content<std::string>(Kind::Text);
}

const Bytes& Value::bytes() const {
    return content<Bytes>(Kind::Bytes);
}

const Value::Array& Value::items() const {
    return content<Array>(Kind::Array);
}

const Value::Members& Value::members() const {
    return content<Object>(Kind::Object).members;
}

const std::string& Value::className() const {
    return content<Object>(Kind::Object).className;
}

bool Value::has(std::string_view key) const {
    return members().contains(key);
}

// A member that is found lies in the shared content, so the reference lasts only as long as some
// copy of this value.
const Value& Value::operator[](std::string_view key) const {
    const auto member = members().find(key);
    return member == members().end() ? NULL_VALUE : member->second;
}

const Value& Value::at(std::size_t index) const {
    return index < items().size() ? items()[index] : NULL_VALUE;
}

bool Value::operator==(const Value& other) const {
    if (mKind != other.mKind) return false;
    switch (mKind) {
        case Kind::Text: return text() == other.text();
        case Kind::Bytes: return bytes() == other.bytes();
        case Kind::Array: return items() == other.items();
        case Kind::Object: return className() == other.className() && members() == other.members();
        // Null ends up here as well: its scalar stays 0, so two nulls are equal.
        default: return mScalar == other.mScalar || (std::isnan(mScalar) && std::isnan(other.mScalar));
    }
}

std::string numberToText(double number) {
    if (std::isnan(number)) return "NaN";
    // Negative zero equals 0 and so loses its sign here.
    if (number == 0) return "0";
    if (number < 0) return "-" + numberToText(-number);
    if (std::isinf(number)) return "Infinity";

    // The shortest digits that read back as the number, as "d.ddde+x".
    std::array<char, 32> buffer{};
    char* const first = buffer.data();
    const char* const end =
        std::to_chars(first, first + buffer.size(), number, std::chars_format::scientific).ptr;
    const std::string_view written(first, end);
    const std::size_t exponentStart = written.find('e') + 1;
    std::string digits(written.substr(0, exponentStart - 1));
    std::erase(digits, '.');
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(written.data() + exponentStart + (written[exponentStart] == '+'), end, exponent);

    // The digits stand for 0.ddd times ten to the `point`.
    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1;
    constexpr int MOST_WHOLE_DIGITS = 21;
    constexpr int MOST_LEADING_ZEROS = 6;
    // 1500 has the digits 15 and a point of 4, so two zeros follow. 1234.5 has five digits for the
    // same point and gets its dot in the next line.
    if (count <= point && point <= MOST_WHOLE_DIGITS) return digits + std::string(point - count, '0');
    if (0 < point && point <= MOST_WHOLE_DIGITS) return digits.insert(point, ".");
    // 0.05 has the digit 5 and a point of -1, so one zero goes in between. 1.5e-7 has a point of
    // -6 and falls through to the exponent form.
    if (-MOST_LEADING_ZEROS < point && point <= 0) return "0." + std::string(-point, '0') + digits;
    if (count > 1) digits.insert(1, ".");
    return fmt::format("{}e{}{}", digits, exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::optional<double> textToNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;

    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    double number = 0;
    const auto parsed = std::from_chars(text.data() + first, end, number);
    // from_chars also reads "inf" and "nan", and stops without an error at the first character it
    // cannot use, as in "12px".
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace platform
