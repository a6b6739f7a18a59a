/*
 * Starts a sprite the first time it lands on the stage and answers size questions from its own
 * stage, else the engine's, else the native one.
 */
#include "framework/gpu/basic_sprite.h"

#include "framework/core/core_application.h"
#include "platform/display/gpu_engine.h"
#include "platform/display/native_stage.h"

namespace kelvane {

namespace {

const Stage& layoutStage(const DisplayObject& object) {
    if (const Stage* own = object.stage()) return *own;
    if (const GpuEngine* engine = GpuEngine::current()) return engine->stage();
    return nativeStage();
}

}  // namespace

BasicSprite::BasicSprite() {
    listen(*this, ADDED_TO_STAGE, [this] { handleAddedToStage(); });
}

double BasicSprite::stageWidth() const {
    return layoutStage(*this).stageWidth;
}

double BasicSprite::stageHeight() const {
    return layoutStage(*this).stageHeight;
}

void BasicSprite::handleAddedToStage() {
    // The flag is raised before `init` runs, so leaving and rejoining the stage, even from inside
    // `init`, starts nothing twice.
    if (std::exchange(mStarted, true)) return;
    scale = CoreApplication::UI_Scale;
    init();
}

}  // namespace kelvane
