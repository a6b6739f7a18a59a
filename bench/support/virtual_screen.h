#pragma once

#include <memory>

#include "bench/support/process.h"
#include "platform/display/geometry.h"

namespace bench {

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
    /// Started at the first call, which also keeps the programs started later away from the user's
    /// loudspeakers.
    static VirtualScreen& shared();

    ~VirtualScreen();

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
    std::unique_ptr<Connection> mConnection;
};

}  // namespace bench
