/*
 * Plays finished online matches into the game-over scene and checks which next step it offers and
 * whether the opponent is told through the social network. Both tests enter the scene through
 * finish(), which publishes the match list before switching scenes, since the offer depends on
 * that list as well as on the played match. Matches are shared pointers, so a test can change one
 * between two visits and read back what the scene wrote into it.
 */
#include <gmock/gmock.h>

#include "game/config/config.h"
#include "game/config/scene_names.h"
#include "game/scene/match_data.h"
#include "tests/support/game/test_game.h"

namespace test {
namespace {

using enum MatchStatus;
using testing::HasSubstr;
using testing::Not;

class GameOverTest : public testing::Test {
protected:
    static constexpr double OWN_IDX = 1;

    GameOverTest() { OnlineGameApplication::player = std::make_shared<VO_Player>(VO_Player{.idx = OWN_IDX}); }

    /// The own player is its guest.
    static MatchPtr matchAt(double idx, MatchStatus own, MatchStatus other = WAIT) {
        return std::make_shared<VO_Match>(VO_Match{.idx = idx,
                                                   .host = 2,
                                                   .guest = OWN_IDX,
                                                   .host_status = other,
                                                   .guest_status = own,
                                                   .player = std::make_shared<VO_Player>()});
    }

    void finish(const MatchPtr& played, std::vector<MatchPtr> listed = {}) {
        CoreApplication::setProperties(MATCHES_GROUP, MatchListReply{.matches = std::move(listed)});
        // Passing through LOGIN lets a second finish() in one test enter the game-over scene anew
        // instead of starting from it.
        game.gotoScene(SceneName::LOGIN);
        game.gotoScene(SceneName::GAMEOVER_MULTI, gameOverData(played));
    }

    TestGame game;
};

TEST_F(GameOverTest, OffersTheRematchThenAnAwaitingMatchThenANewGame) {
    const MatchPtr awaiting = matchAt(9, PLAY);
    finish(matchAt(5, REMATCH, REMATCH), {awaiting});
    EXPECT_TRUE(game.shows("Rematch"));

    // None of these entries may lead to a "Next" button, not even entry 5, which has the idx of
    // the match just played.
    std::vector listed{Config::MATCH_DUMMY_ITEM, matchAt(5, ACCEPT), matchAt(6, NEW_START),
                       matchAt(7, WAIT, ACCEPT), matchAt(8, EXPIRED)};
    finish(matchAt(5, WAIT, REMATCH), listed);
    EXPECT_TRUE(game.shows("Create New Game"));

    listed.insert(listed.end(), {awaiting, matchAt(10, ACCEPT)});
    finish(matchAt(5, WAIT, ACCEPT), listed);
    game.tap("Next");
    ASSERT_TRUE(game.waitForScene(SceneName::MAIN_MULTI));
    EXPECT_EQ(game.scene()->dataAs<LobbyData>().match, awaiting);
}

TEST_F(GameOverTest, TellsAnOpponentOfTheSocialNetworkEvenWhenLeftAtOnce) {
    const MatchPtr played = matchAt(5, WAIT, ACCEPT);
    played->challenge_status = ChallengeStatus::BY_FACEBOOK;
    finish(played);
    game.wait(1s);
    EXPECT_THAT(game.log(), Not(HasSubstr("apprequests")));
    EXPECT_EQ(played->challenge_status, ChallengeStatus::BY_FACEBOOK);

    // The match still stands at BY_FACEBOOK, so it can be shown again. There is no wait before
    // Back, so the request has to go out even on an immediate exit.
    played->player->fb_id = "42";
    finish(played);
    game.pressKey(Key::Back);
    EXPECT_THAT(game.log(), HasSubstr("apprequests"));
    EXPECT_EQ(played->challenge_status, ChallengeStatus::BY_PLAYER);
}

}  // namespace
}  // namespace test
