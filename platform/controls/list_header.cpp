#include "platform/controls/list_header.h"

namespace platform {

ListHeader::ListHeader(const Style& style)
    : mBackground(add<Quad>(1, 1, style.backgroundColor)),
      mLabel(add<TextField>(0, 0, "", "", style.fontSize, style.color)) {
    mLabel->hAlign = HAlign::Left;
    setSize(0, style.height);
}

void ListHeader::draw() {
    const Rect area = localBounds();
    const double indent = area.height / 2;
    mBackground->setSize(area.width, area.height);
    mLabel->x = indent;
    mLabel->setSize(area.width - 2 * indent, area.height);
}

}  // namespace platform
