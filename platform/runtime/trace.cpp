/*
 * Passes each line to the sink if one is set, and otherwise to standard error, joined with its
 * newline into one write.
 */
#include "platform/runtime/trace.h"

#include <cstdio>
#include <string>

namespace platform {

namespace {

TraceSink sSink;

}  // namespace

void trace(std::string_view line) {
    if (sSink) return sSink(line);
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

void setTraceSink(TraceSink sink) {
    sSink = std::move(sink);
}

}  // namespace platform
