/*
 * Passes each rating request to a native extension by function name through one helper, which
 * creates the extension's context at the first use and keeps it for the run. Properties go the
 * same way, with their name as the first argument and their type deciding which accessor is called
 * on iOS.
 */
#include "framework/extensions/rating.h"

#include "framework/utils/string_util.h"
#include "platform/data/record.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"
#include "platform/services/native_extension.h"

namespace kelvane {

namespace {

struct Instance {
    std::shared_ptr<ExtensionContext> context;
};

Value call(std::string_view function, const Value::Array& arguments = {}) {
    auto& context = perRun<Instance>().context;
    // A failed creation leaves the context null, so the next call tries again; meanwhile the
    // answer is an empty Value.
    if (!context) {
        trace("[Rating] Get Rating Extension Instance...");
        context = ExtensionContext::create(RATING_EXTENSION, "Rating");
    }
    return context ? context->call(function, arguments) : Value();
}

/// On iOS the extension has one getter and one setter for each type.
std::string accessor(const std::string& function, const Value& sample) {
    if (!contains(capabilities().os, "iPhone")) return function;
    // For a bool, getProperty becomes getPropertyBool.
    return function + (sample.isBoolean() ? "Bool" : typeName(sample));
}

}  // namespace

template <class T>
T RatingProperty<T>::get() const {
    const Value sample = T{};
    const Value answer = call(accessor("getProperty", sample), {name});
    // The kinds are compared before the conversion is dereferenced, so an answer of another kind
    // gives T{}.
    return answer.kind() == sample.kind() ? *fromValue<T>(answer) : T{};
}

template <class T>
void RatingSetting<T>::set(const T& value) const {
    call(accessor("setProperty", value), {this->name, value});
}

// The templates are defined only here, so a property of another type needs its own line below to
// link.
template struct RatingProperty<bool>;
template struct RatingProperty<double>;
template struct RatingProperty<std::string>;
template struct RatingSetting<bool>;
template struct RatingSetting<double>;
template struct RatingSetting<std::string>;

void Rating::applicationLaunched() {
    call("applicationLaunched");
}

bool Rating::shouldPromptForRating() {
    return call("shouldPromptForRating").truthy();
}

void Rating::promptForRating() {
    call("promptForRating");
}

void Rating::promptIfNetworkAvailable() {
    call("promptIfNetworkAvailable");
}

void Rating::openRatingsPage() {
    call("openRatingsPageInAppStore");
}

}  // namespace kelvane
