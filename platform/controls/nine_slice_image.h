#pragma once

#include "platform/display/image.h"

namespace platform {

/// An image whose corners keep their size while its edges and its centre stretch.
class NineSliceImage : public Image {
public:
    /// `center` is given as fractions of the texture's size, so that it holds at every resolution.
    NineSliceImage(TexturePtr texture, const Rect& center);

    void setSize(double newWidth, double newHeight) override;
    void draw(Painter& painter) override;

private:
    Rect mCenter;
};

}  // namespace platform
