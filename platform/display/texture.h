#pragma once

#include <memory>
#include <optional>

#include "platform/data/texture_file.h"
#include "platform/display/bitmap.h"
#include "platform/display/geometry.h"
#include "platform/runtime/owner.h"

namespace platform {

/// The pixels behind one or more textures. It can always produce them again, so a lost context costs
/// nothing but a new upload; its GPU copy is freed with it.
class TextureSource : public Owner {
public:
    TextureSource(std::shared_ptr<const Bitmap> bitmap, bool mipmaps);
    /// A picture or texture file, which is all that stays in memory once it is on the GPU, and is shared
    /// with whoever loaded it. Throws a `DataError`.
    TextureSource(std::shared_ptr<const Bytes> file, bool mipmaps);

    PixelSize size() const { return mSize; }
    bool mipmaps() const { return mMipmaps; }

    /// Decodes a picture file in the background, and then tells whether it was sound. A texture file,
    /// whose layout has been checked already, is unpacked only as it goes to the GPU.
    void decode(std::function<void(bool sound)> done);

    /// For a source whose bitmap is still being drawn into: the rows from `top` to `bottom` have changed.
    void invalidateRows(int top, int bottom);

private:
    friend class Renderer;

    using BandSender = std::function<void(const texture_file::Band& band, const std::uint8_t* pixels)>;

    bool ready() const { return mState == State::Ready; }
    /// Null while the file is being decoded, when it is damaged, and for a texture file.
    std::shared_ptr<const Bitmap> takePixels();
    /// Of a texture file; none for the others.
    const texture_file::Layout& layout() const { return mLayout; }
    /// Unpacks the bands of a texture file's first `levels` side by side, and gives each to `send` in
    /// order, on this thread. A damaged band goes as transparent.
    void unpackBands(int levels, const BandSender& send) const;

    enum class State { Ready, Decoding, Damaged };

    PixelSize mSize;
    bool mMipmaps;
    State mState = State::Ready;
    std::shared_ptr<const Bytes> mFile;
    /// Points into `mFile`.
    texture_file::Layout mLayout;
    std::shared_ptr<const Bitmap> mBitmap;
    int mChangedTop = 0;
    int mChangedBottom = 0;
};

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A rectangle of a source's pixels, with a natural size on the stage.
///
/// A picture from an atlas may have been trimmed of its transparent edges: then its frame is the whole
/// picture, given in pixels from the top left of the part that the source holds, and draws as if the
/// edges were still there.
class Texture {
public:
    /// `scale` is the number of pixels in one stage unit. The frame is the region itself unless given.
    Texture(std::shared_ptr<TextureSource> source, Rect region, double scale, std::optional<Rect> frame = {});

    static TexturePtr fromBitmap(std::shared_ptr<const Bitmap> bitmap, double scale = 1,
                                 bool mipmaps = false);
    static TexturePtr fromBitmap(Bitmap bitmap, double scale = 1, bool mipmaps = false);

    /// A texture from a picture file. It is usable at once and draws nothing until `ready` has been told,
    /// in a later turn, whether the file was sound. Throws a `DataError` when it is no picture at all.
    static TexturePtr fromFile(std::shared_ptr<const Bytes> file, double scale, bool mipmaps,
                               std::function<void(bool sound)> ready);

    /// A part of this texture's whole picture, given in its pixels, with the frame of that part when the
    /// part is itself trimmed.
    TexturePtr subTexture(const Rect& part, double scale, std::optional<Rect> partFrame = {}) const;

    double width() const { return mFrame.width / mScale; }
    double height() const { return mFrame.height / mScale; }
    double scale() const { return mScale; }
    /// Where the pixels lie in the source.
    const Rect& region() const { return mRegion; }
    const Rect& frame() const { return mFrame; }
    const std::shared_ptr<TextureSource>& source() const { return mSource; }

private:
    std::shared_ptr<TextureSource> mSource;
    Rect mRegion;
    double mScale;
    Rect mFrame;
};

}  // namespace platform
