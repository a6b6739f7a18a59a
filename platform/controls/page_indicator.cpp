/*
 * Draws one texture per page in a row, with a second texture in place of the first at the selected
 * index.
 */
#include "platform/controls/page_indicator.h"

#include <stdexcept>

namespace platform {

PageIndicator::PageIndicator(TexturePtr dot, TexturePtr selectedDot)
    : mDot(std::move(dot)), mSelectedDot(std::move(selectedDot)) {
    if (!mDot || !mSelectedDot) throw std::invalid_argument("A page indicator needs both of its textures");
    touchable = false;
}

Rect PageIndicator::localBounds() const {
    return pageCount > 0 ? areaOfDot(0).united(areaOfDot(pageCount - 1)) : Rect{};
}

void PageIndicator::draw(Painter& painter) {
    for (int index = 0; index < pageCount; ++index) {
        painter.draw(index == selectedIndex ? *mSelectedDot : *mDot, areaOfDot(index));
    }
}

Rect PageIndicator::areaOfDot(int index) const {
    // Dots 10 wide lie at 0, 20 and 40, so localBounds is 50 wide for three pages.
    return {2 * index * mDot->width(), 0, mDot->width(), mDot->height()};
}

}  // namespace platform
