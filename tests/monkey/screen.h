#pragma once

#include "tests/support/game/test_game.h"

/// What a player sees of the game, with points in device pixels.
namespace test {

Point onScreen(const DisplayObject& object, Point stagePoint);
Point middleOf(const DisplayObject& object);

/// Whether a finger on the middle of the object comes down on it.
bool isInReach(const DisplayObject& object);
/// The enabled buttons that are in reach.
std::vector<std::shared_ptr<Button>> liveButtons(const TestGame& game);

/// The overlay's name, or else the scene's.
std::string placeOf(const TestGame& game);

}  // namespace test
