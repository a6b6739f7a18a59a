/*
 * Formats a block's position, group and flags as one line of debug text.
 */
#include "game/engine/block.h"

#include <fmt/core.h>

namespace ol {

std::string Block::toString() const {
    return fmt::format("(x= {} y={} g={} h={} t={} block={} branch={} bridge={})", x, y, group, isHead,
                       isTail, isBlocker, isBranch, isBridge);
}

}  // namespace ol
