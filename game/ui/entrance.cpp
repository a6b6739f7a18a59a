/*
 * Each entrance tweens one coordinate from an off-stage start to the value it holds at the call,
 * and passes `landed` to the tween's completion.
 */
#include "game/ui/entrance.h"

#include "game/ui/theme.h"
#include "platform/display/stage.h"
#include "platform/tween/tween.h"

namespace ol {

void slideIn(DisplayObject& row, double delay, Callback landed) {
    // The start is relative to the row's own x: on a stage 320 wide, a row at 10 sets off from
    // -310.
    tween(row, ENTRANCE_SECONDS)
        .from(&DisplayObject::x, row.x - row.stage()->stageWidth)
        .delay(delay)
        .onComplete(std::move(landed));
}

void riseIn(DisplayObject& button, double delay, double depth, Callback landed) {
    // This start is absolute, whatever the button's own y.
    tween(button, ENTRANCE_SECONDS)
        .from(&DisplayObject::y, button.stage()->stageHeight + points(depth))
        .delay(delay)
        .onComplete(std::move(landed));
}

}  // namespace ol
