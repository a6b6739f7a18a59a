#pragma once

#include <string_view>

#include "framework/kelvane.h"
#include "platform/data/value.h"

namespace kelvane {

/// Tagged lines on the debug output. The target is a qualified class name, such as
/// "kelvane.assets::AssetsManager". Never log a password, a digest, a session id, a token or a key.
class Log {
public:
    static bool enabled;

    /// Writes the values, joined by commas. An object shows only its class, never its members.
    template <class... Values>
    static void l(std::string_view target, const Values&... values) {
        write(target, {Value(values)...});
    }

    /// Writes a message with the members of a plain object.
    static void o(std::string_view target, std::string_view msg, const Value& data);

private:
    static void write(std::string_view target, std::initializer_list<Value> values);
};

}  // namespace kelvane
