#pragma once

#include "game/ui/theme.h"

namespace ol {

/// Gives a list row the game's size, and adds the separator `lift` points above its lower edge, from
/// `indent` points right of its left edge.
void setUpRow(Sprite& row, double lift = 0, double indent = 0);

}  // namespace ol
