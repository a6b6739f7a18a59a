#pragma once

#include "game/scene/multi_game.h"

namespace ol::phone {

/// The common layout is in points throughout, and suits a phone as it is.
class MultiGame : public ol::MultiGame {
public:
    using ol::MultiGame::MultiGame;
};

}  // namespace ol::phone
