/*
 * Runs the benchmarks' windows on a private X server and acts on them as a player would. The
 * constructor starts Xvfb, learns its display number through a pipe, points this process's
 * environment at it and only then connects; later requests go through that one connection. Points
 * in window pixels are shifted to the centre of the square screen, and the window is found as
 * whatever lies under that centre. Colours are read from the root window, so waiting for a
 * landmark means polling one screen pixel.
 */
#include "bench/support/virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <thread>

#include "bench/bare_window/bare_window.h"

namespace bench {

using namespace std::chrono_literals;
using platform::Color;
using platform::Point;

namespace {

/// Large enough for the game not to shrink its window.
constexpr int SIDE = 1440;
constexpr int WINDOW_LEFT = (SIDE - BareWindow::WIDTH) / 2;
constexpr int WINDOW_TOP = (SIDE - BareWindow::HEIGHT) / 2;

/// In each channel of a colour.
constexpr int TOLERANCE = 12;
constexpr auto LOOK_INTERVAL = 500us;
constexpr auto PATIENCE = 20s;

int screenX(Point point) {
    return WINDOW_LEFT + static_cast<int>(point.x);
}

int screenY(Point point) {
    return WINDOW_TOP + static_cast<int>(point.y);
}

}  // namespace

// Compares the three low bytes one by one. Against 0x102030, a seen 0x1C2030 differs by 12 in one
// channel and matches; 0x1D2030 differs by 13 and does not.
bool Landmark::matches(Color seen) const {
    const auto near = [&](int shift) {
        return std::abs(static_cast<int>(seen >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF)) <=
               TOLERANCE;
    };
    return near(0) && near(8) && near(16);
}

struct VirtualScreen::Connection {
    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};

    Window root() const { return XDefaultRootWindow(display.get()); }

    // The child of the root under the screen's centre, or 0 when nothing is mapped there.
    Window window() const {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display.get(), root(), root(), SIDE / 2, SIDE / 2, &x, &y, &child);
        return child;
    }

    // The event's own coordinates stay zero, so press() has to move the pointer first.
    void sendButton(int type) const {
        XEvent event{.xbutton = {.type = type, .window = window(), .button = Button1}};
        XSendEvent(display.get(), event.xbutton.window, False, NoEventMask, &event);
        XFlush(display.get());
    }
};

VirtualScreen& VirtualScreen::shared() {
    static VirtualScreen sScreen;
    return sScreen;
}

VirtualScreen::VirtualScreen() {
    // The server picks a free display, and writes its number to the pipe once it is ready.
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe");
    mServer = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-terminate", "-screen", "0",
                                 fmt::format("{0}x{0}x24", SIDE)});
    ::close(ends[1]);
    // This process has closed its own writing end by now, so a server that dies early ends the
    // loop instead of blocking it. "7" and a newline give ":7".
    std::string name = ":";
    for (char digit = 0; ::read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    ::close(ends[0]);

    ::setenv("DISPLAY", name.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // Opened after DISPLAY is set, since XOpenDisplay(nullptr) reads it. With -terminate the
    // server ends when its last client leaves, so this connection also keeps it alive between
    // windows.
    mConnection = std::make_unique<Connection>();
    if (!mConnection->display) throw std::runtime_error("Xvfb did not start");
}

VirtualScreen::~VirtualScreen() = default;

std::unique_ptr<Process> VirtualScreen::start(const Process::Words& command) const {
    const Process::Words variables{std::string("DISPLAY=") + DisplayString(mConnection->display.get()),
                                   "SDL_AUDIODRIVER=dummy", "XDG_CACHE_HOME=" + mCache.path()};
    return std::make_unique<Process>(command, variables);
}

// The root is black where no window covers it, so black at the window's corner is taken to mean
// that the window has gone.
void VirtualScreen::clear() {
    movePointer({-1, -1});
    waitFor({{0, 0}, platform::BLACK});
}

void VirtualScreen::movePointer(Point point) {
    Display* display = mConnection->display.get();
    XWarpPointer(display, None, mConnection->root(), 0, 0, 0, 0, screenX(point), screenY(point));
    XFlush(display);
}

void VirtualScreen::press(Point point) {
    movePointer(point);
    mConnection->sendButton(ButtonPress);
}

void VirtualScreen::release() {
    mConnection->sendButton(ButtonRelease);
}

void VirtualScreen::minimise() {
    XUnmapWindow(mConnection->display.get(), mConnection->window());
    clear();
}

Color VirtualScreen::colorAt(Point point) const {
    XImage* image = XGetImage(mConnection->display.get(), mConnection->root(), screenX(point), screenY(point),
                              1, 1, AllPlanes, ZPixmap);
    const Color color = XGetPixel(image, 0, 0) & platform::WHITE;
    XDestroyImage(image);
    return color;
}

// Looks before it sleeps, so a landmark that already shows returns at once.
void VirtualScreen::waitFor(const Landmark& landmark) const {
    const auto limit = std::chrono::steady_clock::now() + PATIENCE;
    for (Color seen{}; !landmark.matches(seen = colorAt(landmark.point));) {
        if (std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error(fmt::format("The window shows {:06X} at ({}, {}), not {:06X}", seen,
                                                 landmark.point.x, landmark.point.y, landmark.color));
        }
        std::this_thread::sleep_for(LOOK_INTERVAL);
    }
}

}  // namespace bench
