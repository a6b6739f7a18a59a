#pragma once

#include <string>

#include "platform/data/value.h"
#include "platform/runtime/events.h"

namespace platform {

struct ExtensionStatus {
    std::string code;
    std::string level;
};

/// A library on the host's side: it is called by function name with plain values, and reports through
/// status events.
class ExtensionContext : public EventDispatcher {
public:
    static constexpr EventType<ExtensionStatus> STATUS{"status"};

    using Factory = std::function<std::shared_ptr<ExtensionContext>(std::string_view contextType)>;

    /// Offers an extension for the rest of the run.
    static void install(std::string_view id, Factory factory);
    /// Null when the host has no such extension.
    static std::shared_ptr<ExtensionContext> create(std::string_view id, std::string_view contextType);

    /// Null from a function that has no result or does not exist.
    virtual Value call(std::string_view function, const Value::Array& arguments) = 0;
};

inline constexpr std::string_view RATING_EXTENSION = "kelvane.extensions.Rating";
inline constexpr std::string_view SOUND_EXTENSION = "kelvane.extensions.SoundManager";

}  // namespace platform
