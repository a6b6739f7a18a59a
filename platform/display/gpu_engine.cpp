/*
 * Runs a stage inside a viewport: it makes the root at the first context, passes touches on and
 * paints frames. Two flags steer it: mStarted lets touches through and mRendering lets painting
 * happen, so a stopped engine can go on drawing its last state.
 */
#include "platform/display/gpu_engine.h"

#include <fmt/core.h>

#include "platform/display/image.h"
#include "platform/display/native_stage.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"

namespace platform {

class GpuEngine::Statistics : public Sprite {
public:
    Statistics() {
        add<Quad>(WIDTH, HEIGHT, BLACK);
        mText = add<TextField>(WIDTH, HEIGHT, "", "", FONT_SIZE, WHITE);
    }

    void countFrame(std::size_t drawCalls) {
        ++mFrames;
        // The rate is taken over the time that really passed, so 90 frames in 1.5 seconds show as
        // 60 fps. The draw count is that of the latest frame, not an average.
        const std::chrono::duration<double> time = runTime() - mSince;
        if (time < 1s) return;
        mText->setText(fmt::format("{:.0f} fps\n{} draws", mFrames / time.count(), drawCalls));
        mSince = runTime();
        mFrames = 0;
    }

private:
    static constexpr double WIDTH = 52;
    static constexpr double HEIGHT = 26;
    static constexpr double FONT_SIZE = 9;

    std::shared_ptr<TextField> mText;
    Milliseconds mSince = runTime();
    int mFrames = 0;
};

GpuEngine::GpuEngine(RootFactory makeRoot, const Rect& viewport) : mMakeRoot(std::move(makeRoot)) {
    mStage->viewport = viewport;
    mStage->stageWidth = viewport.width;
    mStage->stageHeight = viewport.height;
}

GpuEngine::~GpuEngine() = default;

GpuEngine* GpuEngine::current() {
    return nativeStage().engine();
}

double GpuEngine::contentScaleFactor() const {
    // This is 1 after construction, when the stage takes the viewport's size. A viewport 960 wide
    // over a stageWidth of 480 gives 2.
    return mStage->viewport.width / mStage->stageWidth;
}

void GpuEngine::start() {
    mStarted = mRendering = true;
}

void GpuEngine::stop(bool suspendRendering) {
    mStarted = false;
    mRendering = !suspendRendering;
    // From here on touch() drops the end of a finger that is still down, so held touches have to
    // be cancelled now.
    mStage->cancelTouches();
}

void GpuEngine::handleContextCreated() {
    dispatchEvent(CONTEXT_CREATED);
    // The event goes out for each new context, but the root is made once and outlives a lost
    // context.
    if (mRoot) return;
    mRoot = mMakeRoot();
    // Index 0 puts the root beneath whatever a listener of the event above has already added to
    // the stage.
    mStage->addChildAt(mRoot, 0);
}

void GpuEngine::touch(int id, TouchPhase phase, Point device) {
    if (mStarted && (multitouchEnabled || id == 0)) mStage->handleTouch(id, phase, device);
}

void GpuEngine::paint(Painter& painter) {
    if (!mRendering) return;
    const Painter::Scope scope(painter);
    painter.clipTo(mStage->viewport);
    painter.state.transform = painter.state.transform * mStage->toDevice();
    painter.paint(*mStage);

    if (!showStats) return;
    if (!mStatistics) mStatistics = std::make_shared<Statistics>();
    // Counted before the statistics are painted, so that their own draws are left out.
    mStatistics->countFrame(painter.batches().size());
    painter.paint(*mStatistics);
}

}  // namespace platform
