#pragma once

#include "platform/display/display_object.h"

namespace platform {

/// A row of dots, one for each page and a dot's width apart. It takes no touches.
class PageIndicator : public DisplayObject {
public:
    int pageCount = 1;
    int selectedIndex = 0;

    PageIndicator(TexturePtr dot, TexturePtr selectedDot);

    Rect localBounds() const override;
    void draw(Painter& painter) override;

private:
    Rect areaOfDot(int index) const;

    TexturePtr mDot;
    TexturePtr mSelectedDot;
};

}  // namespace platform
