#pragma once

#include <functional>

#include "platform/data/amf3.h"

/// Fuzzers speak the platform's names as their own.
namespace fuzz {

using namespace platform;

/// How an input holds a `Value`. Changed bytes seldom get past a decoder, so half of the mutations change
/// the value instead. Both functions may throw a `DataError`.
struct Format {
    Value (*decode)(ByteView input);
    Bytes (*encode)(const Value& value);
};

inline constexpr Format AMF3{decodeAmf3, [](const Value& value) { return encodeAmf3(value); }};

/// What one fuzzer exercises.
struct Target {
    /// Nothing for inputs that are only ever changed as bytes.
    std::optional<Format> format;
    std::vector<Bytes> seeds;
    /// A `DataError` that gets out of it is a finding, like any other exception.
    std::function<void(ByteView input)> run;
};

/// Each fuzzer defines this.
Target makeTarget();

/// Reports a finding unless the rule holds.
void require(bool holds, std::string_view rule);

/// What `read` makes of the input; nothing when it refuses with a `DataError`.
template <class Read, class... Input>
auto attempt(Read read, const Input&... input) -> std::optional<decltype(std::invoke(read, input...))> {
    try {
        return std::invoke(read, input...);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// The value of a JSON text as AMF3, for writing a seed.
Bytes amf3FromJson(std::string_view json);

inline Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace fuzz
