#pragma once

#include "game/board/stroke_rules.h"

namespace ol {

/// The frames of the pipe sequences, with the directions that each joins before it is turned
/// (degrees clockwise from the right).
enum class PipeFrame {
    None = 0,
    End = 2,           ///< 0
    Straight = 3,      ///< 0 and 180
    Corner = 4,        ///< 90 and 180
    SharpTurn = 5,     ///< 60 and 120
    WideTurn = 6,      ///< 30 and 150
    HexEnd = 10,       ///< 30
    HexStraight = 11,  ///< 30 and 210
};

struct Pipe {
    PipeFrame frame = PipeFrame::None;
    /// Clockwise, from 0 to 359.
    int degrees = 0;
    /// Whose colour it takes, as in `ShownPath`.
    int group = NO_GROUP;

    bool operator==(const Pipe&) const = default;
};

/// What the paths put into one cell.
struct CellLook {
    /// Lies under a bridge.
    Pipe flow;
    /// Lies over a bridge; at a branch point it is the end of the second path.
    Pipe flow2;
    /// The group whose tint the backdrop takes; nothing for a clear backdrop.
    std::optional<int> tint;

    bool operator==(const CellLook&) const = default;
};

/// The look of every cell, by cell number.
std::vector<CellLook> drawFlows(const StrokeRules& rules);

}  // namespace ol
