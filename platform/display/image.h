#pragma once

#include "platform/display/display_object.h"

namespace platform {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Color color;

    Quad(double width, double height, Color color = WHITE);

    Rect localBounds() const override { return mArea; }
    void draw(Painter& painter) override;

protected:
    Rect mArea;
};

/// A texture, tinted by `color`. It starts at the texture's size and keeps its size when the texture
/// changes. Every operation here that is given a null texture throws.
class Image : public Quad {
public:
    Smoothing smoothing = Smoothing::Bilinear;
    /// The part of the texture that is stretched over the image, as fractions of its size.
    Rect texturePart = Painter::WHOLE;

    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return mTexture; }
    void setTexture(TexturePtr texture);
    /// Takes the size of the present texture.
    void readjustSize();

    void draw(Painter& painter) override;

private:
    TexturePtr mTexture;
};

/// An image that shows one frame of a sequence, chosen by its owner.
class FrameClip : public Image {
public:
    explicit FrameClip(std::vector<TexturePtr> frames);

    void setCurrentFrame(std::size_t frame);

private:
    std::vector<TexturePtr> mFrames;
};

/// An image that repeats its texture, at its natural size, to fill the size that it is given.
class TiledImage : public Image {
public:
    using Image::Image;

    void setSize(double newWidth, double newHeight) override;
    void draw(Painter& painter) override;
};

}  // namespace platform
