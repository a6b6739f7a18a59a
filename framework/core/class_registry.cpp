/*
 * Keeps the run's one map from qualified name to scene class, which `add` fills and `get` reads,
 * so a class must be added before it is asked for.
 */
#include "framework/core/class_registry.h"

#include <stdexcept>

#include "platform/runtime/runtime.h"

namespace kelvane {

namespace {

struct Classes : std::map<std::string, SceneClass> {};

}  // namespace

void ClassRegistry::add(const std::string& qualifiedName, SceneClass type) {
    // A name that is added again takes the new class.
    platform::perRun<Classes>()[qualifiedName] = std::move(type);
}

SceneClass ClassRegistry::get(const std::string& qualifiedName) {
    const Classes& classes = platform::perRun<Classes>();
    const auto found = classes.find(qualifiedName);
    if (found == classes.end())
        throw std::invalid_argument("No class with name '" + qualifiedName + "' defined");
    return found->second;
}

}  // namespace kelvane
