#pragma once

#include "bench/support/virtual_screen.h"
#include "desktop/window.h"
#include "tests/support/game/test_game.h"

namespace bench {

using namespace test;

/// The real application inside this process and on virtual time, in a window on the virtual screen.
class WindowedGame : public TestGame {
public:
    WindowedGame();

    /// All that the desktop host does for a frame.
    void drawFrame();
    const Painter& lastFrame() const { return mWindow->lastFrame(); }

    /// The pixel at a point of the stage, as it looks now.
    Landmark landmarkAt(Point point);

private:
    std::unique_ptr<desktop::Window> mWindow;
};

}  // namespace bench
