#include "tests/support/tour/server_away_steps.h"

#include "tests/support/game/online_steps.h"

namespace test {

void whileAway(TestGame& game, TestServer& server, const std::function<void()>& change) {
    server.stop();
    game.wait(5s);
    require(game, !OnlineGameApplication::isOnline(), "offline");
    change();
    server.restart();
}

void settleDown(TestGame& game) {
    game.wait(70s);
}

}  // namespace test
