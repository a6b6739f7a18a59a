#pragma once

#include <string>
#include <vector>

#include "game/engine/table.h"

namespace test {

/// One text for each row of a solved board, its cells parted by blanks:
///
///     "A  a  B  #"      A   an end point of flow a, which is group 0 (b is 1, and so on)
///     "C  a  b  #"      a   a cell on the way
///     "c  ac bc C"      ac  a bridge, with a on top of c
///     "#  a  AB #"      AB  a branch point, where a and b end
///                       #   a blocker
///
/// A flow's head is its first end point in reading order. Where its cells allow several routes, the first is
/// taken that trying the sides clockwise from the top finds. A hexagonal board is written the same way,
/// though its even columns stand half a row lower.
using Picture = std::vector<std::string>;

/// The level record of a picture. Throws when the cells of a flow do not form a path.
platform::Value levelFromPicture(const Picture& picture, ol::BoardType type = ol::BoardType::Square);
ol::TablePtr tableFromPicture(const Picture& picture, ol::BoardType type = ol::BoardType::Square);

}  // namespace test
