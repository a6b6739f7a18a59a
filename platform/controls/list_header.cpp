#include "platform/controls/list_header.h"

namespace platform {

ListHeader::ListHeader(const Style& style)
    : mBackground(add<Quad>(1, 1, style.backgroundColor)),
      mLabel(add<TextField>(0, 0, "", "", style.fontSize, style.color)),
      mIndent(style.indent) {
    mLabel->hAlign = HAlign::Left;
    setSize(0, style.height);
}

void ListHeader::draw() {
    const Rect area = localBounds();
    mBackground->setSize(area.width, area.height);
    mLabel->x = mIndent;
    mLabel->setSize(area.width - 2 * mIndent, area.height);
}

}  // namespace platform
