#pragma once

#include "framework/core/scene_data.h"
#include "framework/kelvane.h"

namespace platform {
class DisplayObject;
}

namespace kelvane {

/// What the scene controller needs of a scene.
class IScene {
public:
    virtual ~IScene() = default;

    /// The scene in the display tree: the source of its events, and what is made `visible` or not.
    virtual DisplayObject& view() = 0;
    /// Whether it has built its children, so that it can be laid out.
    virtual bool hasChildren() const = 0;

    virtual void prepareShow() = 0;
    virtual void layout(bool animated = false) = 0;
    /// Ends with `SceneEvent::SHOW_COMPLETE`.
    virtual void show() = 0;
    /// Ends with `SceneEvent::HIDE_COMPLETE`.
    virtual void hide() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void update(const SceneUpdate* data = nullptr) = 0;
    virtual void destroy() = 0;

    /// Whether the application is in the foreground.
    virtual bool activated() const = 0;
    virtual void setActivated(bool activated) = 0;

    /// The name under which the scene is registered.
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;

    virtual const SceneDataPtr& data() const = 0;
    virtual void setData(SceneDataPtr data) = 0;

    /// The name of the scene that was asked for before this one.
    virtual const std::string& lastSceneName() const = 0;
    virtual void setLastSceneName(std::string name) = 0;
};

}  // namespace kelvane
