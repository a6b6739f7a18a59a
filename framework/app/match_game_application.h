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
    void initTextures() override;
    void initGame(PlayerPtr loggedIn, Callback callback = {}) override;
    void initGameComplete(const GameInitPtr& data) override;

private:
    /// Gives each match event its handler once there are a login and the scene container, in either order.
    void handleMatchEvents();

    static void startMatch(const StartMatchRequest& request);
    static void endMatch(const EndMatchRequest& request);
    void completeMatch(const CompleteMatchRequest& request);

    bool mLoggedIn = false;
    bool mListening = false;
};

}  // namespace kelvane
