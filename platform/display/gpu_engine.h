#pragma once

#include "platform/display/stage.h"

namespace platform {

/// The layer that the game is drawn on: a stage of a logical size, stretched over a viewport.
///
/// Give it to `NativeStage::setEngine`. In the next turn it sends `CONTEXT_CREATED` and makes its root.
class GpuEngine : public EventDispatcher {
public:
    using RootFactory = std::function<DisplayObjectPtr()>;

    /// Off, only the first finger counts.
    bool multitouchEnabled = true;
    /// Shows the frame rate and the draw calls at the top left.
    bool showStats = false;

    GpuEngine(RootFactory makeRoot, const Rect& viewport);
    ~GpuEngine() override;

    /// The engine of this run; null before there is one.
    static GpuEngine* current();

    Stage& stage() const { return *mStage; }
    /// The first child of the stage; null until the first context exists.
    const DisplayObjectPtr& root() const { return mRoot; }
    /// The device pixels in one stage unit.
    double contentScaleFactor() const;

    void start();
    /// Stops the animation clock and the touches and, with `suspendRendering`, the drawing.
    void stop(bool suspendRendering = false);
    bool started() const { return mStarted; }

private:
    friend class NativeStage;
    class Statistics;

    void handleContextCreated();
    void touch(int id, TouchPhase phase, Point device);
    void paint(Painter& painter);

    RootFactory mMakeRoot;
    std::shared_ptr<Stage> mStage = std::make_shared<Stage>();
    DisplayObjectPtr mRoot;
    std::shared_ptr<Statistics> mStatistics;
    bool mStarted = false;
    bool mRendering = true;
};

}  // namespace platform
