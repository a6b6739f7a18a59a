#pragma once

#include <array>
#include <map>

#include "game/engine/table.h"
#include "platform/display/geometry.h"

namespace ol {

/// The colours of the puzzle on the screen, which a board and its cells share.
class FlowColors {
public:
    FlowColors() = delete;

    /// For a path that leaves a branch point and belongs to no flow yet.
    static constexpr Color SPECIAL_COLOR = 0x111111;
    /// In a new order for every puzzle.
    static std::array<Color, Table::MAX_FLOWS> COLORS;
    /// From group number to colour.
    static std::map<int, Color> COLORS_INDEX;
    /// From a colour to its pale tint.
    static const std::map<Color, Color> SAT_COLORS;

    /// Numbers the table's coloured flows and deals each a colour at random.
    static void assign(const Table& table);

    /// `NO_GROUP` has the special colour.
    static Color colorOf(int group) { return group == NO_GROUP ? SPECIAL_COLOR : COLORS_INDEX.at(group); }
    static Color tintOf(int group) { return SAT_COLORS.at(colorOf(group)); }
};

}  // namespace ol
