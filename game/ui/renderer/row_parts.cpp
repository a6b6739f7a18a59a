/*
 * Sizes the row, then stretches the separator from its indent to the right edge, so a larger
 * indent gives a shorter line.
 */
#include "game/ui/renderer/row_parts.h"

#include "game/config/config.h"

namespace ol {

void setUpRow(Sprite& row, double lift, double indent) {
    row.setSize(Config::CELL_WIDTH, Config::CELL_HEIGHT);
    const auto line = row.add<Image>(commonTexture("item-renderer-line"));
    line->moveTo(points(indent), Config::CELL_HEIGHT - points(lift) - line->height());
    line->setWidth(Config::CELL_WIDTH - line->x);
}

}  // namespace ol
