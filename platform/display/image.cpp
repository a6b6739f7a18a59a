/*
 * Draws rectangles filled with a colour, with a texture or with repeated tiles. They share mArea,
 * which is both the drawn area and the local bounds. A new texture leaves it alone until
 * readjustSize() copies the texture's size.
 */
#include "platform/display/image.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Quad::Quad(double width, double height, Color color) : color(color), mArea{0, 0, width, height} {}

void Quad::draw(Painter& painter) {
    painter.fill(mArea, color);
}

Image::Image(TexturePtr texture) : Quad(0, 0) {
    // The texture comes first, because readjustSize() reads its size.
    setTexture(std::move(texture));
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    if (!texture) throw std::invalid_argument("An image needs a texture");
    mTexture = std::move(texture);
}

void Image::readjustSize() {
    mArea = {0, 0, mTexture->width(), mTexture->height()};
}

void Image::draw(Painter& painter) {
    painter.draw(*mTexture, mArea, color, texturePart, smoothing);
}

FrameClip::FrameClip(std::vector<TexturePtr> frames)
    : Image(frames.empty() ? nullptr : frames.front()), mFrames(std::move(frames)) {}

void FrameClip::setCurrentFrame(std::size_t frame) {
    // An index past the end throws, and the clip keeps its size whatever the frame's own size is.
    setTexture(mFrames.at(frame));
}

void TiledImage::setSize(double newWidth, double newHeight) {
    // Changes the area and not the scale, so more tiles appear instead of stretched ones.
    mArea = {0, 0, newWidth, newHeight};
}

void TiledImage::draw(Painter& painter) {
    const double tileWidth = texture()->width();
    const double tileHeight = texture()->height();
    // These counts may be fractions: 250 over tiles of 100 gives 2.5, so columns 0 and 1 are whole
    // and column 2 draws the left half of the texture, 50 wide.
    const double across = mArea.width / tileWidth;
    const double down = mArea.height / tileHeight;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const Rect part{0, 0, std::min(1.0, across - column), std::min(1.0, down - row)};
            const Rect area{column * tileWidth, row * tileHeight, part.width * tileWidth,
                            part.height * tileHeight};
            painter.draw(*texture(), area, color, part, smoothing);
        }
    }
}

}  // namespace platform
