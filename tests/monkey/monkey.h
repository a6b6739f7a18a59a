#pragma once

#include <set>

#include "tests/monkey/bad_line.h"

namespace test {

/// Plays the real application at random, on virtual time. The same seed and device give the same play.
class Monkey {
public:
    Monkey(std::string device, std::uint64_t seed);

    /// Does one thing, and at intervals checks that the player can get away. Throws for a fault.
    void act();
    /// An event is one report of a finger, the wheel or the keyboard, or one thing that befalls the device.
    int eventCount() const { return mEventCount; }

    /// The scenes and overlays of the game that it has not seen yet.
    std::set<std::string> unseenScenes() const;
    /// Where the game is, what it shows and what it has logged last.
    std::string report() const;

private:
    static constexpr int FINGERS = 3;

    struct Habit {
        const char* name;
        int weight;
        void (Monkey::*perform)();
        /// It counts its own events, of which there may be none.
        bool byHand = false;
    };

    const Habit& pickHabit();
    void launch();
    void check();
    void pause();

    // With the hands; in monkey_hands.cpp.
    void pressButton();
    void tapAnywhere();
    void swipe();
    void fumble();
    void turnWheel();
    void pressBack();
    void pressOtherKey();
    void typeNonsense();
    void fillForms();
    void scribble();
    void solvePuzzles();

    void fillForm();
    void solvePuzzle();
    void stroke(const std::vector<Point>& path, Milliseconds stepTime = 0ms);
    /// Counts an event, and gives what takes it. No time passes, as when a host hands several on in one turn.
    NativeStage& input();
    Point anyPoint();

    // What befalls the device.
    void idle();
    void paint();
    void loseContext();
    void deactivate();
    void changeLine();
    void letOthersPlay();
    void restart();
    void reinstall();

    std::string mDevice;
    Chance mChance;
    World mWorld;
    std::shared_ptr<BadLine> mLine;
    TempFolder mFolder;
    int mInstallation = 0;
    std::optional<TestGame> mGame;
    Owner mWatch;

    int mEventCount = 0;
    int mEventCountAtCheck = 0;
    /// By place and look of the button.
    std::map<std::string, int> mPresses;
    std::set<std::string> mSeenScenes;
};

}  // namespace test
