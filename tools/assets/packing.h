#pragma once

#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

struct Packing {
    Size size;
    /// Where each rectangle went, in the order given.
    std::vector<Position> positions;
};

/// Arranges rectangles in as small a sheet as it can find, each with `padding` to itself on every side.
/// Throws when they do not fit in `limit`.
Packing pack(const std::vector<Size>& rectangles, int padding, Size limit);

}  // namespace assets
