#pragma once

#include "framework/app/online_game_application.h"
#include "framework/events/match_event_type.h"

namespace kelvane {

/// The level that keeps the player's match list, and turns the scenes' match events into remote calls.
class MatchGameApplication : public OnlineGameApplication {
public:
    /// The run time at which a list was last saved.
    static Milliseconds lastMatchesUpdatedTime;
    /// The opponents of the last saved list that named any.
    static std::optional<PlayerMap> players;

    /// Gives each match its opponent, indexes those of the social network, and stores the list.
    static void saveMatches(const MatchListPtr& data);

    /// Answers the server's list, or at once the stored one while that is fresh and `force` is off.
    /// Answers null on failure and without the internet.
    static void getMatches(const std::function<void(MatchListPtr)>& callback, bool force = false);

protected:
    void init() override;
    void initTextures() override;
    void initGame(PlayerPtr loggedIn, Callback callback = {}) override;
    void initGameComplete(const GameInitPtr& data) override;

private:
    /// Gives each match event its handler once there are a login and the scene container, in either order.
    void handleMatchEvents();

    void startMatch(const StartMatchRequest& request);
    /// Keeps the round on the device, and sends it with the others that wait.
    void endMatch(const EndMatchRequest& request);
    void completeMatch(const CompleteMatchRequest& request);

    /// Sends the player's oldest kept round under its id, and the next once the server has answered or
    /// refused it. One without an answer stays, and goes again under the same id after the next login.
    void sendKeptRounds();
    /// Gives each round that an older version kept without an id one, stored before any of them is sent.
    static void nameOldRounds();
    void handleRoundEnd(double matchIdx, const std::shared_ptr<EndMatchReply>& reply);

    bool mLoggedIn = false;
    bool mListening = false;
    /// One round at a time, since a wire name has one pending callback.
    bool mRoundOnWire = false;
    /// The requests of the scenes, by match, whose rounds wait for their answer.
    std::map<double, EndMatchRequest> mRoundsAwaited;
};

}  // namespace kelvane
