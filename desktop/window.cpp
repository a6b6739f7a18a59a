/*
 * Opens an SDL window with an OpenGL ES 2 context and draws the native stage in it. Video starts
 * SDL and must come first, because it sets the hints and GL attributes that the window and context
 * are made with. Each frame then goes through render, which paints the stage for the framebuffer's
 * pixels, and present, which swaps. stageArea places the stage for drawing, for rehearsal and for
 * the pointer alike, so what is touched matches what is seen.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "desktop/in_driver.h"
#include "platform/display/native_stage.h"
#include "platform/display/surface.h"

namespace desktop {

using namespace platform;

namespace {

/// What shows beside the stage in a window of another shape.
constexpr Color MARGIN_COLOR = 0x23272B;
/// What shows until there is an engine. It is light, so that the window does not flash before the splash.
constexpr Color LAUNCH_COLOR = 0xEEEEED;
/// Of the desktop's free area; the rest is for the title bar.
constexpr double LARGEST_SHARE = 0.9;
constexpr int SMALLEST_SIDE = 240;

// Call it straight after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Never enlarges. With 1920 by 1080 free, 1000 by 2000 gets min(1, 1.728, 0.486) and becomes 486
// by 972. If the bounds are unknown the size stays.
PixelSize fitOnDesktop(PixelSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const double scale =
        std::min({1.0, LARGEST_SHARE * desktop.w / size.width, LARGEST_SHARE * desktop.h / size.height});
    return {static_cast<int>(std::lround(size.width * scale)),
            static_cast<int>(std::lround(size.height * scale))};
}

/// The largest centred area of the stage's shape. A margin under a pixel wide is not worth having.
Rect stageArea(PixelSize window) {
    const Rect& stage = nativeStage().viewport;
    const double scale = std::min(window.width / stage.width, window.height / stage.height);
    // For a 320 by 480 stage the scale is 2 in both 800 by 960 and 641 by 960. The first leaves
    // 160 over, so the width is 640; the second leaves 1, so the stage is stretched to 641.
    const auto fitted = [scale](double side, double room) {
        return room - side * scale < 2 ? room : std::round(side * scale);
    };
    const double width = fitted(stage.width, window.width);
    const double height = fitted(stage.height, window.height);
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

}  // namespace

Window::Video::Video(Kind kind) : kind(kind) {
    if (kind == Kind::Offscreen) {
        // Override priority beats an SDL_VIDEODRIVER in the environment; the plain driver hint of
        // the other branch yields to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error("Cannot open a window: there is no display");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("DISPLAY") ? "x11,wayland" : "wayland");
    }
    // Otherwise SDL would also send touches as mouse events, and WindowInput would count one
    // finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const InDriver inDriver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open the display");
    SDL_StopTextInput();

    // SDL uses these when it creates the window and its context, so they must be set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, PixelSize size, Kind kind)
    : Window(title, size, std::make_unique<Video>(kind)) {}

Window::Window(const std::string& title, PixelSize size, std::unique_ptr<Video> video)
    : mVideo(std::move(video)), mWindow(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {
    const InDriver inDriver;
    const bool onDesktop = mVideo->kind == Kind::OnDesktop;
    if (onDesktop) size = fitOnDesktop(size);
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!mWindow) fail("Cannot open a window");
    if (onDesktop) SDL_SetWindowMinimumSize(mWindow.get(), SMALLEST_SIDE, SMALLEST_SIDE);
    createContext();
}

// Members are destroyed in reverse order of declaration: renderer, context, window and last the
// video system, each before what it depends on.
Window::~Window() = default;

PixelSize Window::fittedOnDesktop(PixelSize size) {
    return fitOnDesktop(size);
}

void Window::rehearse(PixelSize size, Painter& painter) {
    nativeStage().paintFrame(painter, stageArea(size));
}

void Window::setIcon(const Bitmap& icon) {
    // SDL does not copy these pixels, and wants them writable, so this copy must outlive the
    // surface that borrows it.
    Bytes pixels = icon.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                             icon.width * static_cast<int>(Bitmap::CHANNELS),
                                                             SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(mWindow.get(), surface.get());
}

void Window::render() {
    const PixelSize pixels = framebuffer();
    nativeStage().paintFrame(mPainter, stageArea(pixels));
    const InDriver inDriver;
    mRenderer->render(mPainter, pixels, nativeStage().engine() ? MARGIN_COLOR : LAUNCH_COLOR);
}

void Window::present() {
    SDL_GL_SwapWindow(mWindow.get());
}

Bitmap Window::capture() const {
    return Renderer::readPixels(framebuffer());
}

void Window::recoverContext() {
    // The old renderer goes while its context still exists, and the stage is told last, when the
    // new context and renderer are in place.
    mRenderer.reset();
    mContext.reset();
    createContext();
    nativeStage().contextRestored();
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(mWindow.get(), &size.width, &size.height);
    return size;
}

Matrix Window::toDevice() const {
    // Uses size(), not framebuffer(), because SDL reports the pointer in window units; on a screen
    // of double density the framebuffer can be twice as large.
    return Matrix::mapping(stageArea(size()), nativeStage().viewport);
}

void Window::createContext() {
    // Creating the context also makes it current, which setting the swap interval needs.
    mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    if (!mContext) fail("Cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    mRenderer = std::make_unique<Renderer>();
}

PixelSize Window::framebuffer() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(mWindow.get(), &size.width, &size.height);
    return size;
}

}  // namespace desktop
