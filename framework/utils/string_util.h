#pragma once

#include <string>
#include <string_view>

#include "framework/kelvane.h"
#include "platform/data/value.h"

namespace kelvane {

class StringUtil {
public:
    /// Replaces "{0}", "{1}" and so on. A placeholder without an argument stays, and one that an argument
    /// brings along is not replaced.
    template <class... Arguments>
    static std::string substitute(std::string_view pattern, const Arguments&... arguments) {
        return fill(pattern, {Value(arguments)...});
    }

private:
    static std::string fill(std::string_view pattern, std::initializer_list<Value> arguments);
};

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// "null", "Boolean", "Number", "String", "ByteArray", "Array", "Object", or the class of a typed object.
std::string typeName(const Value& value);

/// Null is the empty text, an array is its items joined by commas, and an object is "[object Class]".
std::string toText(const Value& value);

/// With a comma between each group of three digits.
std::string formatNumber(long long number);

std::string leadingZero(long long val, std::size_t places = 2);

bool validateEmail(std::string_view email);

}  // namespace kelvane
