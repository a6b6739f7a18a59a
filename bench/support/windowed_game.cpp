/*
 * Puts the game's window on the virtual screen, drives its frames by hand and reads landmarks from
 * its own rendering.
 */
#include "bench/support/windowed_game.h"

#include "bench/bare_window/bare_window.h"
#include "platform/display/gpu_engine.h"

namespace bench {

WindowedGame::WindowedGame() {
    VirtualScreen::shared().clear();
    mWindow = std::make_unique<desktop::Window>("Bench", PixelSize{BareWindow::WIDTH, BareWindow::HEIGHT});
}

void WindowedGame::drawFrame() {
    eventLoop().turn();
    nativeStage().advanceFrame();
    mWindow->render();
    mWindow->present();
}

// Maps the stage point to a window pixel and packs its bytes as red, green, blue: 255, 128, 0
// becomes 0xFF8000.
Landmark WindowedGame::landmarkAt(Point point) {
    const Point pixel = GpuEngine::current()->stage().toDevice().map(point);
    mWindow->render();
    const Bitmap picture = mWindow->capture();
    const std::uint8_t* rgb = picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return {pixel, static_cast<Color>(rgb[0] << 16 | rgb[1] << 8 | rgb[2])};
}

}  // namespace bench
