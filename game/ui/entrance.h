#pragma once

#include "game/ol.h"
#include "platform/display/display_object.h"

/// How the parts of a result view arrive. Put the object in its place on the stage first: it is taken away
/// at once, and comes back after `delay` seconds.
namespace ol {

/// How long an entrance takes, which is also the time between two rows.
inline constexpr double ENTRANCE_SECONDS = 0.5;
/// When a view's main button sets off.
inline constexpr double MAIN_BUTTON_DELAY = 2;

/// From one stage width to the left.
void slideIn(DisplayObject& row, double delay, Callback landed = {});
/// From `depth` points below the stage.
void riseIn(DisplayObject& button, double delay, double depth, Callback landed = {});

}  // namespace ol
