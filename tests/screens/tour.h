#pragma once

#include <optional>

#include "tests/support/game/test_game.h"
#include "tests/support/server/test_server.h"

namespace test {

struct TourSettings {
    std::string device;
    std::string language;
    /// In pixels; nothing for the device's resolution.
    std::optional<int> width;
    std::string folder;
};

/// Plays through the whole game against a server of its own, and saves a picture of every screen.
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
    /// Lets what is moving come to rest, and saves the picture.
    void shoot(TestGame& game, const std::string& name, Milliseconds after = 1200ms);

    TourSettings mSettings;
    TestServer mServer;
    TempFolder mHomes;
    int mPictures = 0;
};

}  // namespace test
