#pragma once

#include "game/board/board.h"
#include "game/engine/package.h"
#include "game/ui/power_up_button.h"
#include "tests/support/game/test_game.h"

/// What a player does from the lobby to the end of a round. A step that cannot be taken throws.
namespace test {

/// The packages that the lobby offers, from the top down.
std::vector<PackagePtr> offeredPackages(const TestGame& game);
/// Presses the button of one of them, and does not wait for the server.
PackagePtr pickPackage(TestGame& game, std::size_t position = 0);

/// Waits until the board of the round's next step takes strokes.
Board& awaitStep(TestGame& game);
/// Solves every step that is left, each after `thinking`, and gives their puzzles. The round's last message
/// is still up afterwards.
std::vector<Value> solveSteps(TestGame& game, Milliseconds thinking = 0ms);
/// The same, and then waits until the game-over scene has shown everything.
std::vector<Value> playRound(TestGame& game, Milliseconds thinking = 0ms);
/// Waits for the button of a results panel to rise, and presses it.
void passResults(TestGame& game);

enum Booster { DOUBLE_SCORE, HINTS };
/// The power-up button of a round, also when it has faded out.
std::shared_ptr<PowerUpButton> booster(const TestGame& game, Booster which);
/// The totals that the round or its results show, the own one first.
std::vector<std::string> scores(const TestGame& game);

}  // namespace test
