#pragma once

#include "framework/core/scene_data.h"

namespace kelvane {

/// The run's scene classes by qualified name, such as "ol.scene.phone.MultiGame". Through it an application
/// names the scenes that are built on top of it.
class ClassRegistry {
public:
    ClassRegistry() = delete;

    static void add(const std::string& qualifiedName, SceneClass type);

    template <class T>
    static void add(const std::string& qualifiedName) {
        add(qualifiedName, sceneClass<T>());
    }

    /// Throws for a name that no class bears.
    static SceneClass get(const std::string& qualifiedName);
};

}  // namespace kelvane
