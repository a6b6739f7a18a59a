/*
 * Keeps one table of factories by extension id for each run. `install` fills it and `create` looks
 * the id up and calls the factory, so installing must come first.
 */
#include "platform/services/native_extension.h"

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

struct InstalledExtensions {
    // `std::less<>` lets `find` take a string_view without building a string.
    std::map<std::string, ExtensionContext::Factory, std::less<>> factories;
};

}  // namespace

void ExtensionContext::install(std::string_view id, Factory factory) {
    // Installing an id again replaces its factory.
    perRun<InstalledExtensions>().factories[std::string(id)] = std::move(factory);
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(std::string_view id,
                                                           std::string_view contextType) {
    const auto& factories = perRun<InstalledExtensions>().factories;
    const auto found = factories.find(id);
    return found == factories.end() ? nullptr : found->second(contextType);
}

}  // namespace platform
