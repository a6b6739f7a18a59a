#pragma once

#include "tests/support/game/test_game.h"
#include "tests/support/server/test_server.h"

/// What a player does while the real server goes away and comes back.
namespace test {

/// Stops the server until the game is offline and `change` has run, so that what the player does meanwhile
/// goes into the ledger, and starts it again.
void whileAway(TestGame& game, TestServer& server, const std::function<void()>& change);

/// Long enough for the game to log in again after every back-off that a test can meet.
void settleDown(TestGame& game);

}  // namespace test
