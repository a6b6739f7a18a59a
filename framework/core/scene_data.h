#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/assets/resource.h"

namespace kelvane {

class IScene;
struct SceneData;

using ScenePtr = std::shared_ptr<IScene>;
using SceneDataPtr = std::shared_ptr<SceneData>;
/// Called once when an overlay is removed, with what was given to `removeOverlayScene`.
using OverlayCallback = std::function<void(const SceneDataPtr& result)>;
using SceneClass = std::function<ScenePtr(SceneDataPtr data)>;

/// The class of the scenes `T`, whose constructor takes the scene data.
template <class T>
SceneClass sceneClass() {
    return [](SceneDataPtr data) -> ScenePtr { return std::make_shared<T>(std::move(data)); };
}

/// The back actions that are not the name of a scene.
struct BackAction {
    static constexpr const char* EXIT = "exit";
    static constexpr const char* PAUSE = "pause";
    static constexpr const char* RESUME = "resume";
};

struct SceneEntry {
    SceneClass sceneClass{};
    /// A `BackAction` or the name of a scene. Without one, back leads to the scene asked for before.
    std::string backAction{};
    /// Whether the loading overlay shows while the scene loads; when set, it wins over the request.
    std::optional<bool> loading{};
    std::optional<Resources> resources{};
};

using SceneIndex = std::map<std::string, SceneEntry, std::less<>>;

/// What the framework knows of a scene's data. A scene that takes more derives its own kind, and reads it
/// with `Scene::dataAs`. The object given to a request becomes the next scene's data itself.
struct SceneData {
    virtual ~SceneData() = default;

    /// The name under which the scene is registered.
    std::string name;
    /// The scene's entry in the index.
    std::shared_ptr<const SceneEntry> sceneData;
    std::string nextSceneName;
    /// False asks for a switch without the loading overlay.
    bool loading = true;
    OverlayCallback callback;
    /// Replaces the back action of the scene's entry.
    std::string sceneAction;
};

/// The data of a refresh that is more than a plain one: a loading report, or, when empty, a failure.
struct SceneUpdate {
    std::optional<double> progress;
};

}  // namespace kelvane
