#include "platform/controls/nine_slice_image.h"

#include <algorithm>

namespace platform {

namespace {

/// Where one of three slices lies along an axis: on the stage, and in the texture.
struct Slice {
    double start;
    double length;
    double partStart;
    double partLength;
};

/// The ends shrink only when there is no room left between them.
std::array<Slice, 3> slice(double length, double naturalLength, double centerStart, double centerEnd) {
    const double ends = centerStart + 1 - centerEnd;
    const double scale = ends > 0 ? std::min(naturalLength, length / ends) : 0;
    const double head = centerStart * scale;
    const double tail = (1 - centerEnd) * scale;
    return {{{0, head, 0, centerStart},
             {head, length - head - tail, centerStart, centerEnd - centerStart},
             {length - tail, tail, centerEnd, 1 - centerEnd}}};
}

}  // namespace

NineSliceImage::NineSliceImage(TexturePtr texture, const Rect& center)
    : Image(std::move(texture)), mCenter(center) {}

void NineSliceImage::setSize(double newWidth, double newHeight) {
    mArea = {0, 0, newWidth, newHeight};
}

void NineSliceImage::draw(Painter& painter) {
    const auto columns = slice(mArea.width, texture()->width(), mCenter.x, mCenter.right());
    for (const Slice& row : slice(mArea.height, texture()->height(), mCenter.y, mCenter.bottom())) {
        for (const Slice& column : columns) {
            painter.draw(*texture(), {column.start, row.start, column.length, row.length}, color,
                         {column.partStart, row.partStart, column.partLength, row.partLength}, smoothing);
        }
    }
}

}  // namespace platform
