#pragma once

#include "framework/services/game_service.h"
#include "tests/support/game/test_game.h"
#include "tests/support/net/lossy_line.h"
#include "tests/support/runtime/temp_folder.h"
#include "tests/support/server/test_server.h"

/// What a player does while the real server goes away and comes back.
namespace test {

/// The login, which carries the ledger.
constexpr std::string_view INIT = GameService::GAME_INIT;
/// What the store's first row asks for its Hints, and how many it gives.
constexpr int HINTS_PRICE = 400;
constexpr int HINTS_PER_PURCHASE = 5;

/// Ends the run of `game`, if any, and starts one on `device` against `server`, whose calls go through a new
/// `LossyLine`, which `line` then names.
TestGame& launchOnLossyLine(std::optional<TestGame>& game, const TempFolder& device, const TestServer& server,
                            LossyLine*& line);

/// Stops the server until the game is offline and `change` has run, so that what the player does meanwhile
/// goes into the ledger, and starts it again.
void whileAway(TestGame& game, TestServer& server, const std::function<void()>& change);

/// Long enough for the game to log in again after every back-off that a test can meet.
void settleDown(TestGame& game);

}  // namespace test
