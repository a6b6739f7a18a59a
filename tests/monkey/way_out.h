#pragma once

#include "tests/monkey/bad_line.h"

/// What must hold wherever the monkey has got to. Each throws when it does not.
namespace test {

/// Leaves the game alone for a while, on the line as it is. It must not flood the server meanwhile.
void checkForStorm(TestGame& game, const BadLine& line);

/// On a sound line, the screen must stop being busy and offer a button or an input. From there, closing
/// dialogs and pressing Back must lead to the login scene or the hub, with all of its choices open.
void checkWayOut(TestGame& game);

}  // namespace test
