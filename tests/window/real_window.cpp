/*
 * Starts an X server of its own and the built game as child processes, and plays the game from
 * outside through xdotool. The display has to be up first, since its variable goes into the
 * environment of the game and of every xdotool run. The window's place on the screen, found once
 * while the window is awaited, then turns points of the window into points of the screen for drags
 * and captures.
 */
#include "tests/window/real_window.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/files.h"
#include "tests/support/runtime/project_folders.h"

namespace test {

using namespace platform;

namespace {

/// With room for the default window at its full size.
constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 1440;
constexpr const char* CLOSED_PORT = "http://127.0.0.1:1";

// Cuts the fraction off, so 12.9 gives "12".
std::string wholeText(double number) {
    return std::to_string(static_cast<int>(number));
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : mServer({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", mFolder.path(), "-screen",
               "0", wholeText(SCREEN_WIDTH) + "x" + wholeText(SCREEN_HEIGHT) + "x24"}) {
    // The number comes on a line of its own, perhaps after complaints about those that were taken.
    const auto hasNumber = [this] {
        // The newline in front lets the first line match like any other. For "\n99\n" the line
        // starts at 1 and its digits end at 3, which gives "DISPLAY=:99".
        const std::string output = "\n" + mServer.output();
        for (std::size_t line = 0; (line = output.find('\n', line)) != std::string::npos;) {
            const std::size_t end = output.find_first_not_of("0123456789", ++line);
            // A number without its newline may not have come whole yet, so it is left for the next
            // look.
            if (end == std::string::npos || end == line || output[end] != '\n') continue;
            mVariable = "DISPLAY=:" + output.substr(line, end - line);
        }
        // A server that has ended also stops the wait, and the empty variable then tells that
        // apart from success.
        return !mVariable.empty() || !mServer.running();
    };
    if (!eventually(hasNumber) || mVariable.empty())
        throw std::runtime_error("No display: " + mServer.output());
}

std::optional<std::string> VirtualDisplay::xdotool(Process::Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, {mVariable});
    return tool.exitCode() == EXIT_SUCCESS ? std::optional(tool.output()) : std::nullopt;
}

/// The server keeps its screen in a file, which ends with the pixels: blue, green, red and a spare byte.
Bitmap VirtualDisplay::capture(const Rect& area) const {
    const Bytes file = readFile(mFolder / "Xvfb_screen0");
    // Counting from the end skips the header without knowing its length.
    const ByteView screen = ByteView(file).last(Bitmap::CHANNELS * SCREEN_WIDTH * SCREEN_HEIGHT);

    Bitmap picture{static_cast<int>(area.width), static_cast<int>(area.height), {}};
    // The loop below steps over each alpha byte, so the opaque value has to be there beforehand.
    picture.pixels.resize(Bitmap::CHANNELS * picture.width * picture.height, UINT8_MAX);
    std::uint8_t* target = picture.pixels.data();
    for (int row = 0; row < picture.height; ++row) {
        const auto first = static_cast<std::size_t>((area.y + row) * SCREEN_WIDTH + area.x);
        const ByteView line = screen.subspan(Bitmap::CHANNELS * first, Bitmap::CHANNELS * picture.width);
        for (auto pixel = line.begin(); pixel != line.end(); pixel += Bitmap::CHANNELS) {
            // Turns blue, green, red into red, green, blue; the extra 1 passes the alpha byte.
            target = std::reverse_copy(pixel, pixel + 3, target) + 1;
        }
    }
    return picture;
}

RealWindow::RealWindow(const VirtualDisplay& display, const std::string& dataFolder)
    : mDisplay(display),
      mProcess({buildPath("bin/vantrel"), "--data-dir", dataFolder, "--server", CLOSED_PORT},
               {display.variable(), "SDL_AUDIODRIVER=dummy"}) {
    // The wait also stops when the game exits, hence the second look at the process.
    if (!eventually([this] { return findWindow() || !mProcess.running(); }) || !mProcess.running()) {
        throw std::runtime_error("The game has no window:\n" + mProcess.output());
    }
}

void RealWindow::drag(const std::vector<Point>& path) const {
    Process::Words actions;
    for (const Point& point : path) {
        actions.insert(actions.end(),
                       {"mousemove", wholeText(mArea.x + point.x), wholeText(mArea.y + point.y)});
        // Compares addresses, not coordinates, so a path that returns to its first point still
        // presses only once. A path of one point is a click.
        if (&point == &path.front()) actions.insert(actions.end(), {"mousedown", "1"});
    }
    // The pointer is put aside afterwards, since the server draws it into the screen.
    actions.insert(actions.end(), {"mouseup", "1", "mousemove", wholeText(mArea.x), wholeText(mArea.y)});
    mDisplay.xdotool(actions).value();
}

void RealWindow::pressKey(const std::string& name) const {
    mDisplay.xdotool({"key", name}).value();
}

bool RealWindow::findWindow() {
    const auto geometry =
        mDisplay.xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(mProcess.id()),
                          "--name", "Vantrel", "getwindowgeometry", "--shell"});
    // The window's number is read but not counted, which leaves four fields to fill.
    return geometry && std::sscanf(geometry->c_str(), "WINDOW=%*d X=%lf Y=%lf WIDTH=%lf HEIGHT=%lf", &mArea.x,
                                   &mArea.y, &mArea.width, &mArea.height) == 4;
}

}  // namespace test
