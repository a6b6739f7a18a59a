#pragma once

#include "framework/core/scene_data.h"
#include "framework/kelvane.h"
#include "platform/runtime/events.h"

namespace kelvane {

/// What a scene reports and requests. Only `READY` and `PROGRESS` bubble.
struct SceneEvent {
    static constexpr EventType<SceneEvent> READY{"sceneReady"};
    static constexpr EventType<SceneEvent> SHOW{"showScene"};
    static constexpr EventType<SceneEvent> HIDE{"hideScene"};
    static constexpr EventType<SceneEvent> SHOW_COMPLETE{"showSceneComplete"};
    static constexpr EventType<SceneEvent> HIDE_COMPLETE{"hideSceneComplete"};
    static constexpr EventType<SceneEvent> SWITCH{"switchScene"};
    static constexpr EventType<SceneEvent> BACK{"switchBackScene"};
    static constexpr EventType<SceneEvent> PROGRESS{"sceneProgress"};
    static constexpr EventType<SceneEvent> ADD_OVERLAY{"addOverlay"};
    static constexpr EventType<SceneEvent> REMOVE_OVERLAY{"removeOverlay"};

    /// The sender.
    IScene* scene = nullptr;
    /// The data of the scene or overlay that is asked for, or the result of an overlay that is removed.
    SceneDataPtr data{};
    /// From 0 to 1.
    double progress = 0;
};

}  // namespace kelvane
