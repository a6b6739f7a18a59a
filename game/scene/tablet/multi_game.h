#pragma once

#include "game/scene/multi_game.h"

namespace ol::tablet {

/// The common layout is in points throughout, and suits a tablet as it is.
class MultiGame : public ol::MultiGame {
public:
    using ol::MultiGame::MultiGame;
};

}  // namespace ol::tablet
