#pragma once

#include <array>
#include <vector>

#include "platform/display/texture.h"

namespace platform {

class DisplayObject;

enum class BlendMode : std::uint8_t { Inherit, Normal, Add, None };
enum class Smoothing : std::uint8_t { Bilinear, None };

/// Turns the display tree into the quads of one frame, batched for the GPU. It needs no GPU itself, and
/// once its buffers have grown it allocates nothing.
class Painter {
public:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color;
    };

    /// Consecutive quads that one draw call serves.
    struct Batch {
        /// Null for plain colour.
        std::shared_ptr<TextureSource> source;
        Smoothing smoothing;
        BlendMode blendMode;
        Rect clip;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    /// What the quads drawn next are subject to. `transform` leads to pixels, and `clip` is in pixels.
    struct State {
        Matrix transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        Rect clip;
    };

    /// Restores the painter's state when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : mPainter(painter), mSaved(painter.state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { mPainter.state = mSaved; }

    private:
        Painter& mPainter;
        State mSaved;
    };

    /// The vertices of a quad are its top left, top right, bottom left and bottom right corners.
    static constexpr std::size_t VERTICES_PER_QUAD = 4;
    static constexpr std::size_t MAX_QUADS_PER_BATCH = 4096;
    /// The whole of a texture, as fractions of its size.
    static constexpr Rect WHOLE{0, 0, 1, 1};

    State state;

    /// Starts a frame whose stage `transform` lays over the pixels of `area`.
    void begin(const Matrix& transform, const Rect& area);

    /// Draws `object`, when it is visible, under its own transform, opacity and blend mode.
    void paint(DisplayObject& object);

    void clipTo(const Rect& area);
    /// How many pixels one unit covers under the present transform.
    double pixelScale() const;

    void fill(const Rect& area, Color color);
    /// Stretches `part` of `texture` over `area`.
    void draw(const Texture& texture, const Rect& area, Color tint = WHITE, const Rect& part = WHOLE,
              Smoothing smoothing = Smoothing::Bilinear);

    const std::vector<Vertex>& vertices() const { return mVertices; }
    const std::vector<Batch>& batches() const { return mBatches; }

private:
    void addQuad(const std::shared_ptr<TextureSource>& source, Smoothing smoothing, const Rect& area,
                 const Rect& coordinates, Color color);

    std::vector<Vertex> mVertices;
    std::vector<Batch> mBatches;
};

}  // namespace platform
