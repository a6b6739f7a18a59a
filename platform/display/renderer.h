#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/display/painter.h"

namespace platform {

/// Draws a painter's batches with OpenGL ES 2.
///
/// It belongs to the context that is current when it is made. After a lost context, a new renderer
/// uploads every texture again as it is needed.
class Renderer {
public:
    /// Throws when the driver refuses the shaders.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Contains "software" when no GPU does the drawing.
    static std::string driverInfo();

    void render(const Painter& painter, PixelSize framebuffer, Color background);
    /// What was last rendered.
    static Bitmap readPixels(PixelSize framebuffer);

private:
    struct GpuTexture {
        Lifetime source;
        unsigned name = 0;
        bool mipmaps = false;
    };

    void drawBatch(const Painter::Batch& batch, PixelSize framebuffer);
    /// False when the source has no pixels yet.
    bool bind(TextureSource& source, Smoothing smoothing);
    /// Nothing when the source has no pixels yet.
    std::optional<GpuTexture> upload(TextureSource& source) const;
    /// Makes room for every level first, and then fills it band by band as the bands are unpacked.
    static void sendBands(const TextureSource& source, int levels);
    void freeAbandonedTextures();

    unsigned mProgram = 0;
    int mPixelToClip = 0;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    bool mMipmapsAnySize = false;
    /// One white pixel, which plain colour is drawn with.
    std::shared_ptr<TextureSource> mWhite;
    std::unordered_map<const TextureSource*, GpuTexture> mTextures;
};

}  // namespace platform
