#pragma once

#include <functional>
#include <string_view>

namespace platform {

using TraceSink = std::function<void(std::string_view line)>;

/// Writes one line to the debug output: standard error, unbuffered.
void trace(std::string_view line);

/// Sends the lines to `sink` instead; an empty one restores standard error.
void setTraceSink(TraceSink sink);

}  // namespace platform
