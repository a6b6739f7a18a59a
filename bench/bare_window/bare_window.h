#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace bench {

/// The least that a game of this kind needs: a window of the phone's size, an OpenGL ES 2 context, one small
/// texture and one draw call. It shares no code with the game, so that no fault of the game's hides in it.
class BareWindow {
public:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1280;
    static constexpr int BOARD_SIDE = 14;

    /// The program's background tells in which half of the window the pointer was last.
    static constexpr std::uint32_t LEFT_COLOR = 0x0000FF;
    static constexpr std::uint32_t RIGHT_COLOR = 0xFF0000;

    /// The quads are blended, each as large as a cell, and laid over a board of 14 by 14 layer upon layer.
    /// Throws when there is no display.
    explicit BareWindow(int quadCount);

    void drawFrame(std::uint32_t background);

private:
    struct Video {
        Video();
        ~Video();
    };

    int mQuadCount;
    Video mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace bench
