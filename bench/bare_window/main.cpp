#include <SDL.h>

#include "bench/bare_window/bare_window.h"

/// Draws one frame, and another at each move of the pointer.
int main() {
    using bench::BareWindow;
    constexpr int LAYERS = 3;
    BareWindow window(LAYERS * BareWindow::BOARD_SIDE * BareWindow::BOARD_SIDE);
    window.drawFrame(BareWindow::LEFT_COLOR);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type != SDL_MOUSEMOTION) continue;
        const bool left = event.motion.x < BareWindow::WIDTH / 2;
        window.drawFrame(left ? BareWindow::LEFT_COLOR : BareWindow::RIGHT_COLOR);
    }
}
