/*
 * Draws a label over a background that starts at the indent and runs to the right edge.
 */
#include "platform/controls/list_header.h"

#include <algorithm>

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
    // A height of 24 gives a padding of 8; with an indent of 12 the label starts at 20.
    const double padding = area.height / 3;
    mBackground->x = mIndent;
    mBackground->setSize(std::max(0.0, area.width - mIndent), area.height);
    mLabel->x = mIndent + padding;
    mLabel->setSize(area.width - mLabel->x - padding, area.height);
}

}  // namespace platform
