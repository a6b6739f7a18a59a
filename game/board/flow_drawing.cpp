/*
 * Turns the paths that the stroke rules show into a pipe frame, rotation and group for each cell.
 * For each path, drawFlow picks the upper or lower pipe of a cell, and pieceAt finds the
 * directions to the path's neighbouring cells and chooses the frame that joins them. The looks
 * start empty on every call, and later paths see what earlier ones have put there.
 */
#include "game/board/flow_drawing.h"

namespace ol {
namespace {

constexpr int FULL_TURN = 360;
constexpr int HALF_TURN = 180;
constexpr int UP = 270;
constexpr int SQUARE_SIDE_ANGLE = 90;
constexpr int HEX_SIDE_ANGLE = 60;

// Where the first arm of a frame points before it is turned. The second arm follows clockwise.
constexpr int HEX_ARM = 30;
constexpr int CORNER_ARM = 90;
constexpr int SHARP_TURN_ARM = 60;

// Takes anything from -360 up, which covers the difference of two directions.
int normalised(int degrees) {
    return (degrees + FULL_TURN) % FULL_TURN;
}

/// The direction from the cell's centre toward its neighbour.
int angleTo(const CellMap& cells, Cell cell, Cell neighbour) {
    const int sideAngle = cells.isHex() ? HEX_SIDE_ANGLE : SQUARE_SIDE_ANGLE;
    return normalised(UP + sideAngle * *cells.getDirection(cell, neighbour));
}

Pipe endPiece(int angle, bool hexFrames) {
    return hexFrames ? Pipe{PipeFrame::HexEnd, normalised(angle - HEX_ARM)} : Pipe{PipeFrame::End, angle};
}

Pipe middlePiece(int from, int to, bool hexFrames) {
    // Puts the arms in clockwise order, at most half a turn apart, so that each bend needs one
    // frame whichever way the path runs. Right to up is 270 degrees and is swapped to up to right,
    // 90; the corner then turns by 270 - 90 = 180.
    if (normalised(to - from) > HALF_TURN) std::swap(from, to);
    switch (normalised(to - from)) {
        case HEX_SIDE_ANGLE: return {PipeFrame::SharpTurn, normalised(from - SHARP_TURN_ARM)};
        case SQUARE_SIDE_ANGLE: return {PipeFrame::Corner, normalised(from - CORNER_ARM)};
        case 2 * HEX_SIDE_ANGLE: return {PipeFrame::WideTurn, normalised(from - HEX_ARM)};
        default:
            // A straight piece looks the same after half a turn, so both ways through a cell give
            // equal looks.
            return hexFrames ? Pipe{PipeFrame::HexStraight, normalised(from - HEX_ARM) % HALF_TURN}
                             : Pipe{PipeFrame::Straight, from % HALF_TURN};
    }
}

Pipe pieceAt(const CellMap& cells, std::span<const Cell> path, std::size_t i) {
    // Bridges of both board types take the square board's end and straight pieces.
    const bool hexFrames = cells.isHex() && !cells.isBridge(path[i]);
    const auto toward = [&](std::size_t neighbour) { return angleTo(cells, path[i], path[neighbour]); };
    if (i == 0) return endPiece(toward(1), hexFrames);
    if (i + 1 == path.size()) return endPiece(toward(i - 1), hexFrames);
    return middlePiece(toward(i - 1), toward(i + 1), hexFrames);
}

void drawFlow(const CellMap& cells, const ShownPath& path, std::vector<CellLook>& looks) {
    for (std::size_t i = 0; i < path.cells.size(); ++i) {
        const Cell cell = path.cells[i];
        CellLook& look = looks[cell];
        if (path.settled && !look.tint) look.tint = path.group;
        // With no neighbour there is no direction for a pipe, but a settled path has already left
        // its tint.
        if (path.cells.size() == 1) return;

        // A bridge goes by the lane the path came in on, which needs a cell before it; paths do
        // not begin on bridges. Elsewhere the second path to arrive takes the upper pipe.
        const bool onTop = cells.isBridge(cell) ? cells.laneTo(cell, path.cells[i - 1]) == Lane::Over
                                                : look.flow.frame != PipeFrame::None;
        Pipe& pipe = onTop ? look.flow2 : look.flow;
        pipe = pieceAt(cells, path.cells, i);
        // The piece comes back without a group, so this must follow the assignment.
        pipe.group = path.group;
    }
}

}  // namespace

std::vector<CellLook> drawFlows(const StrokeRules& rules) {
    std::vector<CellLook> looks(rules.cells().size());
    for (const ShownPath& path : rules.shownPaths()) drawFlow(rules.cells(), path, looks);
    return looks;
}

}  // namespace ol
