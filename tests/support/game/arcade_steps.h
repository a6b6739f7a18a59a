#pragma once

#include "game/board/board.h"
#include "game/ui/general_button.h"
#include "game/ui/level_button.h"
#include "tests/support/game/test_game.h"

/// What a player does on the way to a single-player puzzle. A step that cannot be taken throws.
namespace test {

/// The topmost button of a type, such as "back" or "next"; null when none shows.
std::shared_ptr<GeneralButton> buttonOfType(const TestGame& game, std::string_view type);
void tapButton(TestGame& game, std::string_view type);

/// From the login scene to the package list.
void enterArcade(TestGame& game);
/// Turns the wheel over the list until the package's row is in view, and gives the row's button.
std::shared_ptr<Button> findPackageButton(TestGame& game, const std::string& id);
/// From the package list to the level grid.
void openPackage(TestGame& game, const std::string& id);

/// Of the page in view, by its position there.
std::shared_ptr<LevelButton> levelButton(const TestGame& game, int slot);
/// From the level grid to the puzzle.
void openLevel(TestGame& game, int slot);

Board& boardOf(const TestGame& game);
/// Draws the solution, and waits until the dialog has faded in.
void solvePuzzle(TestGame& game);

/// Stores the first `count` puzzles of a package as finished, perfectly but for every third.
void finishLevels(const std::string& id, int count);

}  // namespace test
