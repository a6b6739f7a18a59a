#pragma once

#include "platform/display/bitmap.h"
#include "platform/display/geometry.h"
#include "tests/support/process/process.h"

namespace test {

/// An X server without a screen, on a display number that is free.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// What leads a program here.
    const std::string& variable() const { return mVariable; }
    /// Runs xdotool to its end, and gives what it prints; nothing when it fails.
    std::optional<std::string> xdotool(Process::Words arguments) const;
    platform::Bitmap capture(const platform::Rect& area) const;

private:
    TempFolder mFolder;
    Process mServer;
    std::string mVariable;
};

/// The built game in a window, with a server that refuses every connection. Points are pixels of the window.
class RealWindow {
public:
    /// Waits for the window; throws when none comes.
    RealWindow(const VirtualDisplay& display, const std::string& dataFolder);

    Process& process() { return mProcess; }
    int width() const { return static_cast<int>(mArea.width); }
    platform::Bitmap capture() const { return mDisplay.capture(mArea); }

    /// The button goes down on the first point and up on the last.
    void drag(const std::vector<platform::Point>& path) const;
    void pressKey(const std::string& name) const;

private:
    bool findWindow();

    const VirtualDisplay& mDisplay;
    Process mProcess;
    platform::Rect mArea;
};

}  // namespace test
