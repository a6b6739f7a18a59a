#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/bytes.h"

namespace platform {

/// A dynamically typed value, as it travels on the wire and lies in stored files and JSON.
///
/// A value never changes once made, and its copies share their content, so copying one is cheap.
/// Asking for the wrong kind is not an error: it answers null or empty.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Number, Text, Bytes, Array, Object };

    using Array = std::vector<Value>;
    using Members = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Bytes bytes);
    Value(Array items);

    template <class Scalar>
    requires std::is_arithmetic_v<Scalar> Value(Scalar scalar)
        : mKind(std::same_as<Scalar, bool> ? Kind::Boolean : Kind::Number),
          mScalar(static_cast<double>(scalar)) {}

    static Value array(Array items = {});
    /// An anonymous object, or a typed one when it has a class name.
    static Value object(Members members = {}, std::string className = {});

    Kind kind() const { return mKind; }
    bool isNull() const { return mKind == Kind::Null; }
    bool isBoolean() const { return mKind == Kind::Boolean; }
    bool isNumber() const { return mKind == Kind::Number; }
    bool isText() const { return mKind == Kind::Text; }
    bool isArray() const { return mKind == Kind::Array; }
    bool isObject() const { return mKind == Kind::Object; }

    /// False for null, false, 0, not-a-number and the empty text.
    bool truthy() const;
    /// A number, a Boolean as 0 or 1, or a text that spells a number.
    std::optional<double> toNumber() const;

    const std::string& text() const;
    const Bytes& bytes() const;
    const Array& items() const;
    const Members& members() const;
    const std::string& className() const;

    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;

    /// Deep equality, under which not-a-number equals itself.
    bool operator==(const Value& other) const;

    /// What a text, byte array, array or object and its copies share, and no other value alive at the same
    /// time does; null for the other kinds.
    const void* identity() const { return mContent.get(); }

private:
    struct Object;

    template <class Content>
    const Content& content(Kind kind) const;

    Kind mKind = Kind::Null;
    double mScalar = 0;
    std::shared_ptr<const void> mContent;
};

/// The text of `number` by ECMAScript's rule: the shortest digits that read back as it, written out from
/// 0.000001 up to below 1e21 and with an exponent beyond ("1e+21", "1.5e-7"); "NaN", "Infinity" and
/// "-Infinity", and "0" for both zeros.
std::string numberToText(double number);

/// The finite number that the whole of `text` spells, blanks around it aside.
std::optional<double> textToNumber(std::string_view text);

}  // namespace platform
