#pragma once

#include <limits>
#include <type_traits>

#include "platform/data/value.h"

/// Conversion between `Value` and the program's own types.
///
/// A record lists its fields once, and that list serves the wire, storage and JSON:
///
///     struct VO_Error {
///         static constexpr std::string_view ALIAS = "VO_Error";  // Only in a typed record.
///         double code = 0;
///         std::string msg;
///
///         static void fields(auto& self, auto&& field) {
///             field("code", self.code);
///             field("msg", self.msg);
///         }
///     };
///
/// A field may be a `Value`, Boolean, number, enum, text or record, or an optional, shared pointer,
/// vector or map of those. Reading is as lenient as a loosely typed peer needs: numbers may come as
/// text and maps as arrays, a field that is missing or has the wrong shape keeps its default, and such
/// an element is left out of its vector or map. An empty optional field is not written.
namespace platform {

/// Specialise this for a type with a form of its own.
template <class T>
struct Codec;

template <class T>
Value toValue(const T& object) {
    return Codec<T>::write(object);
}

/// Nothing when `value` does not have the shape of a `T`.
template <class T>
std::optional<T> fromValue(const Value& value) {
    return Codec<T>::read(value);
}

struct AnyFieldVisitor {
    void operator()(std::string_view, const auto&) const {}
};

template <class T>
concept Record = requires(T& record) {
    T::fields(record, AnyFieldVisitor{});
};

/// The members of an object, or the items of an array under their positions; nothing for other kinds.
std::optional<Value> asObject(const Value& value);

template <>
struct Codec<Value> {
    static Value write(const Value& value) { return value; }
    static std::optional<Value> read(const Value& value) { return value; }
};

template <>
struct Codec<bool> {
    static Value write(bool flag) { return flag; }
    static std::optional<bool> read(const Value& value);
};

template <>
struct Codec<double> {
    static Value write(double number) { return number; }
    static std::optional<double> read(const Value& value) { return value.toNumber(); }
};

template <>
struct Codec<std::string> {
    static Value write(const std::string& text) { return text; }
    static std::optional<std::string> read(const Value& value);
};

/// A fraction is cut off; a number out of range does not read.
template <std::integral T>
struct Codec<T> {
    static Value write(T number) { return number; }

    static std::optional<T> read(const Value& value) {
        constexpr auto LOWEST = static_cast<double>(std::numeric_limits<T>::min());
        constexpr auto BEYOND = static_cast<double>(std::numeric_limits<T>::max()) + 1;
        const std::optional<double> number = value.toNumber();
        if (number && *number >= LOWEST && *number < BEYOND) return static_cast<T>(*number);
        return std::nullopt;
    }
};

/// A scoped enum travels as its number, and holds numbers that it has no name for.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;

    static Value write(T constant) { return static_cast<Number>(constant); }

    static std::optional<T> read(const Value& value) {
        if (const auto number = fromValue<Number>(value)) return static_cast<T>(*number);
        return std::nullopt;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value write(const std::optional<T>& object) { return object ? toValue(*object) : Value(); }

    static std::optional<std::optional<T>> read(const Value& value) {
        std::optional<T> object = fromValue<T>(value);
        if (!object && !value.isNull()) return std::nullopt;
        return std::make_optional(std::move(object));
    }
};

/// Null does not read as a pointer, so a vector or map of pointers never holds an empty one.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static Value write(const std::shared_ptr<T>& object) { return object ? toValue(*object) : Value(); }

    static std::optional<std::shared_ptr<T>> read(const Value& value) {
        if (auto object = fromValue<std::remove_const_t<T>>(value)) {
            return std::make_shared<T>(std::move(*object));
        }
        return std::nullopt;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Value write(const std::vector<T>& elements) {
        Value::Array items;
        items.reserve(elements.size());
        for (const T& element : elements) items.push_back(toValue(element));
        return items;
    }

    static std::optional<std::vector<T>> read(const Value& value) {
        if (!value.isArray()) return std::nullopt;
        std::vector<T> elements;
        for (const Value& item : value.items()) {
            if (auto element = fromValue<T>(item)) elements.push_back(std::move(*element));
        }
        return elements;
    }
};

/// The keys are texts or numbers.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;

    static Value write(const Map& map) {
        Value::Members members;
        for (const auto& [key, element] : map) {
            members.emplace_hint(members.end(), keyText(key), toValue(element));
        }
        return Value::object(std::move(members));
    }

    static std::optional<Map> read(const Value& value) {
        const std::optional<Value> object = asObject(value);
        if (!object) return std::nullopt;
        Map map;
        for (const auto& [name, member] : object->members()) {
            auto key = fromValue<Key>(name);
            auto element = fromValue<T>(member);
            if (key && element) map.emplace(std::move(*key), std::move(*element));
        }
        return map;
    }

private:
    static std::string keyText(const Key& key) {
        if constexpr (std::is_arithmetic_v<Key>) {
            return numberToText(static_cast<double>(key));
        } else {
            return key;
        }
    }
};

/// The class name that a record travels under; empty for an anonymous one.
template <class T>
constexpr std::string_view aliasOf() {
    if constexpr (requires { T::ALIAS; }) {
        return T::ALIAS;
    } else {
        return {};
    }
}

/// A record as its object, with each field that holds something turned into a value by `write`.
template <Record T, class Write>
Value recordToValue(const T& record, Write&& write) {
    Value::Members members;
    T::fields(record, [&](std::string_view name, const auto& field) {
        if constexpr (requires { field.has_value(); }) {
            if (!field.has_value()) return;
        }
        members.emplace(name, write(field));
    });
    return Value::object(std::move(members), std::string(aliasOf<T>()));
}

/// A typed record reads only from an object of its alias.
template <Record T>
struct Codec<T> {
    static Value write(const T& record) {
        return recordToValue(record, [](const auto& field) { return toValue(field); });
    }

    static std::optional<T> read(const Value& value) {
        constexpr std::string_view ALIAS = aliasOf<T>();
        const std::optional<Value> object = asObject(value);
        if (!object || (!ALIAS.empty() && object->className() != ALIAS)) return std::nullopt;
        T record{};
        T::fields(record, [&]<class Field>(std::string_view name, Field& field) {
            if (auto read = fromValue<Field>((*object)[name])) field = std::move(*read);
        });
        return record;
    }
};

}  // namespace platform
