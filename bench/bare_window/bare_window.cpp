/*
 * Opens a window with an OpenGL ES 2 context and draws blended, textured quads in one call, the
 * floor against which the game's frames are judged. The constructor does the whole setup: Video
 * starts SDL, then come the window and the context, and three helpers load the program, the
 * texture and the vertices. These stay bound in the context, and drawFrame relies on that, so
 * nothing may rebind them between frames.
 */
#include "bench/bare_window/bare_window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// Rounded down: 720 / 14 gives 51, so the board is 714 pixels wide and 6 stay free at the right.
constexpr int CELL = BareWindow::WIDTH / BareWindow::BOARD_SIDE;
constexpr int BOARD_TOP = (BareWindow::HEIGHT - BareWindow::WIDTH) / 2;
constexpr int TEXTURE_SIDE = 64;
// Premultiplied by its alpha, as the blend function in useTexture expects.
constexpr std::uint32_t TRANSLUCENT_GREY = 0x80404040;

constexpr std::array<std::pair<int, int>, 6> CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}};

constexpr std::array<std::pair<GLenum, const char*>, 2> SHADERS{{
    {GL_VERTEX_SHADER, R"(
        attribute vec4 vertex;
        varying vec2 coordinate;
        void main() {
            gl_Position = vec4(vertex.xy, 0.0, 1.0);
            coordinate = vertex.zw;
        })"},
    {GL_FRAGMENT_SHADER, R"(
        precision highp float;
        uniform sampler2D picture;
        varying vec2 coordinate;
        void main() {
            gl_FragColor = texture2D(picture, coordinate);
        })"},
}};

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : SHADERS) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void useTexture() {
    const std::vector<std::uint32_t> pixels(std::size_t{TEXTURE_SIDE} * TEXTURE_SIDE, TRANSLUCENT_GREY);
    // The default filter wants mipmaps; with level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIDE, TEXTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void useQuads(int count) {
    // Maps 0 to -1 and side to 1, so BOARD_TOP, 280 of 1280, becomes -0.5625. The 2.0 keeps the
    // division from being an integer one.
    const auto toClip = [](int pixel, int side) { return static_cast<float>(2.0 * pixel / side - 1); };
    std::vector<std::array<float, 4>> vertices;
    for (int quad = 0; quad < count; ++quad) {
        const int column = quad % BareWindow::BOARD_SIDE;
        // The second modulo starts a new layer: quad 196 is at column 0 and row 0 again.
        const int row = quad / BareWindow::BOARD_SIDE % BareWindow::BOARD_SIDE;
        for (const auto& [u, v] : CORNERS) {
            vertices.push_back({toClip((column + u) * CELL, BareWindow::WIDTH),
                                toClip(BOARD_TOP + (row + v) * CELL, BareWindow::HEIGHT),
                                static_cast<float>(u), static_cast<float>(v)});
        }
    }

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])),
                 vertices.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
}

}  // namespace

BareWindow::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // These must be set before the window and the context are created, or they have no effect on
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

BareWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BareWindow::BareWindow(int quadCount)
    : mQuadCount(quadCount),
      mWindow(SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                               SDL_WINDOW_OPENGL),
              SDL_DestroyWindow),
      mContext(SDL_GL_CreateContext(mWindow.get()), SDL_GL_DeleteContext) {
    // Without a window there is no context either, so one check covers both. After a throw the
    // finished members are still released, the window before SDL.
    if (!mContext) throw std::runtime_error(SDL_GetError());
    useProgram();
    useTexture();
    useQuads(quadCount);
}

void BareWindow::drawFrame(std::uint32_t background) {
    // A channel is full or off: each byte but 0 becomes 1.0.
    const auto channel = [background](int shift) { return (background >> shift & 0xFF) ? 1.0F : 0.0F; };
    glClearColor(channel(16), channel(8), channel(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, mQuadCount * static_cast<int>(CORNERS.size()));
    SDL_GL_SwapWindow(mWindow.get());
}

}  // namespace bench
