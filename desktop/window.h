#pragma once

#include <memory>
#include <string>

#include "platform/display/renderer.h"

struct SDL_Window;

namespace desktop {

/// A window that shows the native stage, as large as fits and in its own shape, at the window's real
/// pixel density.
class Window {
public:
    enum class Kind { OnDesktop, Offscreen };

    /// SDL's video system, which is started for one window.
    struct Video {
        /// Throws when there is no display.
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        const Kind kind;
    };

    /// On the desktop, `size` is reduced until the window fits. Throws when there is no display or no GPU
    /// driver.
    Window(const std::string& title, platform::PixelSize size, Kind kind = Kind::OnDesktop);
    /// The slow half of that, which loads the driver. It touches nothing of the run.
    Window(const std::string& title, platform::PixelSize size, std::unique_ptr<Video> video);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// What `size` is reduced to for a window on the desktop to fit.
    static platform::PixelSize fittedOnDesktop(platform::PixelSize size);
    /// Paints the native stage as a window of `size` would, without drawing it, so that the texts and
    /// layout of the first frame are ready before the window is.
    static void rehearse(platform::PixelSize size, platform::Painter& painter);

    void setIcon(const platform::Bitmap& icon);

    /// Draws the native stage as it is now.
    void render();
    /// Shows what was rendered.
    void present();
    /// Reads back what was rendered.
    platform::Bitmap capture() const;
    const platform::Painter& lastFrame() const { return mPainter; }

    /// Replaces the GPU context, and tells the application.
    void recoverContext();

    /// In the units that the pointer is reported in, which need not be pixels.
    platform::PixelSize size() const;
    /// From those units to the device's pixels.
    platform::Matrix toDevice() const;

private:
    void createContext();
    platform::PixelSize framebuffer() const;

    std::unique_ptr<Video> mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::unique_ptr<platform::Renderer> mRenderer;
    platform::Painter mPainter;
};

}  // namespace desktop
