#pragma once

#include "platform/data/record.h"

namespace platform {

/// Throws a `DataError` for a text that is malformed, too large or nested too deeply.
Value parseJson(std::string_view text);

/// Compact, with the members in the order of their names, so equal values give equal texts. What JSON has
/// no form for (not-a-number, infinity, bytes) is written as null.
std::string toJson(const Value& value);

/// Nothing when `text` is not the JSON text of a `T`.
template <class T>
std::optional<T> fromJson(std::string_view text) {
    try {
        return fromValue<T>(parseJson(text));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace platform
