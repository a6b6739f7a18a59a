#pragma once

#include <memory>

#include "platform/display/geometry.h"
#include "tests/support/process/process.h"

namespace bench {

using test::Process;
using Seconds = std::chrono::duration<double>;

/// A pixel that shows that the window has come to a certain state.
struct Landmark {
    platform::Point point;
    platform::Color color = 0;

    /// Allows for the backdrop, which drifts and shows faintly through the board.
    bool matches(platform::Color seen) const;
};

/// An Xvfb display that every window of the benchmarks opens on, with a player's hand and eyes.
/// Points are pixels of a centred window of the phone's size.
class VirtualScreen {
public:
    /// Started at the first call.
    static VirtualScreen& shared();

    ~VirtualScreen();

    /// Starts a program on this screen, away from the user's files and loudspeakers.
    std::unique_ptr<Process> start(const Process::Words& command) const;

    /// Puts the pointer aside, and waits until the last window has gone.
    void clear();

    void movePointer(platform::Point point);
    void press(platform::Point point);
    void release();
    /// Takes the window off the screen, as a window manager does to minimise it.
    void minimise();

    platform::Color colorAt(platform::Point point) const;
    /// Throws when it does not come to show.
    void waitFor(const Landmark& landmark) const;

private:
    struct Connection;

    VirtualScreen();

    std::unique_ptr<Process> mServer;
    /// The graphics driver's compiled shaders, which a player's machine keeps from one start to the next.
    test::TempFolder mCache;
    std::unique_ptr<Connection> mConnection;
};

}  // namespace bench
