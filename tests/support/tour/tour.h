#pragma once

#include "tests/support/game/test_game.h"
#include "tests/support/server/test_server.h"

namespace test {

struct TourSettings {
    std::string device = "android-phone";
    std::string language = "en";
    /// Called on each screen. It may let a few seconds pass.
    std::function<void(TestGame& game, const std::string& screen)> visit;
};

/// Plays through the whole game against a server of its own, and stops at every screen.
class Tour {
public:
    explicit Tour(TourSettings settings);

    /// Throws when a screen cannot be reached.
    void run();

private:
    void visitArcade();
    void visitPuzzles(TestGame& game);
    void visitOverlays(TestGame& game);
    void visitAccountForms();
    void challengeAFriend();
    void answerTheChallenge();
    void returnNextWeek();

    /// The game on the named person's device.
    GameOptions deviceOf(const std::string& person) const;
    /// Lets what is moving come to rest, and visits the screen.
    void stopAt(TestGame& game, const std::string& screen, Milliseconds after = 1200ms) const;

    TourSettings mSettings;
    TestServer mServer;
    TempFolder mHomes;
};

}  // namespace test
