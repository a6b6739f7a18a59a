/*
 * Builds one trace line from a target and its values; `o` describes its data as text first and
 * then goes through `l` to `write`.
 */
#include "framework/utils/log.h"

#include "framework/utils/string_util.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace kelvane {

bool Log::enabled = true;

namespace {

const ResetAfterRun RESET{Log::enabled};

std::string dump(const Value& data) {
    if (!data.truthy()) return "Null";
    // A typed object gives no text, which keeps its members out of the log.
    if (!data.className().empty()) return {};
    std::string text;
    for (const auto& [key, member] : data.members()) text += "[" + key + ":" + toText(member) + "]";
    return text;
}

}  // namespace

void Log::o(std::string_view target, std::string_view msg, const Value& data) {
    l(target, msg, "[type=" + typeName(data) + "]=" + dump(data));
}

void Log::write(std::string_view target, std::initializer_list<Value> values) {
    // `enabled` is tested only here, so arguments are converted even while logging is off.
    if (enabled) trace("[Logger:  " + std::string(target) + " ] " + toText(Value::array(values)));
}

}  // namespace kelvane
