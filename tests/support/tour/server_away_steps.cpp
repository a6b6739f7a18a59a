/*
 * Puts a game through the loss and return of its server, over a line that the test can reach.
 */
#include "tests/support/tour/server_away_steps.h"

#include "tests/support/game/online_steps.h"

namespace test {

TestGame& launchOnLossyLine(std::optional<TestGame>& game, const TempFolder& device, const TestServer& server,
                            LossyLine*& line) {
    game.reset();
    return game.emplace(GameOptions{.dataFolder = device.path(), .server = server.url()},
                        [&line](TestGame&) { line = &LossyLine::install(); });
}

void whileAway(TestGame& game, TestServer& server, const std::function<void()>& change) {
    server.stop();
    game.wait(5s);
    // Checked before the change runs: a change made while still online would go to the server, not
    // into the ledger.
    require(game, !OnlineGameApplication::isOnline(), "offline");
    change();
    server.restart();
}

void settleDown(TestGame& game) {
    game.wait(70s);
}

}  // namespace test
