#pragma once

#include <gmock/gmock.h>

#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/game/online_steps.h"

namespace test {

/// The game of a logged-in player, whose server says whatever the test wants.
class HubFixture : public testing::Test {
protected:
    static constexpr double OWN_IDX = 7;

    explicit HubFixture(const GameOptions& options = {}) : game(options) {}

    /// Its opponent is named "Player 12" for the `opponent` 12, who is the host when that is odd.
    VO_Match& addMatch(int opponent, MatchStatus own) {
        const bool host = opponent % 2 == 0;
        const auto match = mList.matches.emplace_back(std::make_shared<VO_Match>());
        match->idx = 100 + opponent;
        match->host = host ? OWN_IDX : opponent;
        match->guest = host ? opponent : OWN_IDX;
        match->host_status = match->guest_status = MatchStatus::PLAY;
        match->ownSide(OWN_IDX).status = own;
        match->player_idx = opponent;
        (*mList.players)[opponent] =
            std::make_shared<VO_Player>(VO_Player{.idx = match->player_idx,
                                                  .fb_id = "f" + std::to_string(opponent),
                                                  .name = "Player " + std::to_string(opponent)});
        return *match;
    }

    /// Logs in and reaches the hub, with the matches added so far.
    void enterHub(const std::string& fb_id = "") {
        FakeNetwork& server = game.network();
        server.reachable = true;
        server.answer(PlayerService::START_SESSION, true);
        server.answer(PlayerService::CHECK_EMAIL, true);
        server.answer(PlayerService::LOGIN_EMAIL, VO_Player{.idx = OWN_IDX, .fb_id = fb_id, .name = "Ann"});
        server.answer(GameService::GAME_INIT,
                      GameInitReply{.matches = std::make_shared<MatchListReply>(mList)});
        server.answer(GameService::GET_PLAYER_MATCHES, mList);
        logIn(game, {"annie"});
        game.wait(100ms);
    }

    TestGame game;

private:
    MatchListReply mList{.players = PlayerMap{}};
};

}  // namespace test
