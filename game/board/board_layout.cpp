/*
 * Settles the sizes of a board's cells and pipes, places the cells, and chooses a cell size for a
 * stage. The constructor fixes both sizes once, cellBox derives each cell's place from them, and
 * cellAt searches those same boxes to turn a point back into a cell. placeBoard picks a size
 * first, then builds a temporary layout to learn what the constructor makes of it.
 */
#include "game/board/board_layout.h"

#include <algorithm>
#include <cmath>

#include "framework/core/core_application.h"

namespace ol {
namespace {

// As fractions of the cell size.
constexpr double HEX_COLUMN_STEP = 0.74;
constexpr double HEX_ROW_STEP = 0.86;
/// The width that each further hexagonal column is allowed when a board is fitted to the stage.
constexpr double HEX_COLUMN_ROOM = 0.75;

constexpr double OVERHANGS_PER_CELL = 5;
/// In points, both sides together.
constexpr double STAGE_MARGIN = 20;
constexpr double SMALLEST_CELL = 2;

struct SquareSizes {
    std::string_view system;
    double given;
    double used;
    double overhang;
};

constexpr SquareSizes TABLET_SIZES[] = {
    {System::KINDLE, 84, 80, 24},    {System::ANDROID, 84, 80, 24},   {System::ANDROID, 60, 60, 21},
    {System::ANDROID, 54, 54, 23.2}, {System::ANDROID, 50, 50, 28.2}, {System::ANDROID, 46, 46, 29.2},
    {System::ANDROID, 42, 42, 28.2},
};

// Needs an exact match of system and size; on null the constructor falls back on the general
// overhang.
const SquareSizes* tabletSizesFor(double size) {
    if (!CoreApplication::isTablet) return nullptr;
    for (const SquareSizes& sizes : TABLET_SIZES) {
        if (sizes.system == CoreApplication::system && sizes.given == size) return &sizes;
    }
    return nullptr;
}

double roundedSize(double size) {
    return size == 82 || size == 72 ? size - 2 : size;
}

}  // namespace

// Rounding comes before the table lookup, so 82 becomes 80 and matches no entry. On an Android
// tablet 84 becomes 80, with pipes of 80 + 2 * 24 = 128; without an entry it stays 84, with pipes
// of 84 + 2 * 17 = 118.
BoardLayout::BoardLayout(const Geometry& geometry, double size)
    : mGeometry(geometry), mCellSize(roundedSize(size)) {
    const double overhang = std::round(mCellSize / OVERHANGS_PER_CELL);
    if (geometry.isHex()) {
        mPipeSize = mCellSize + overhang;
    } else if (const SquareSizes* sizes = tabletSizesFor(mCellSize)) {
        mCellSize = sizes->used;
        mPipeSize = mCellSize + 2 * sizes->overhang;
    } else {
        mPipeSize = mCellSize + 2 * overhang;
    }
}

Rect BoardLayout::cellBox(Coord cell) const {
    if (!mGeometry.isHex()) return {cell.x * mCellSize, cell.y * mCellSize, mCellSize, mCellSize};
    // Even columns sit half a row lower: at size 100, cell (0, 0) starts at y 43 and cell (1, 0)
    // at y 0.
    const double row = cell.x % 2 == 0 ? cell.y + 0.5 : cell.y;
    return {cell.x * HEX_COLUMN_STEP * mCellSize, row * HEX_ROW_STEP * mCellSize, mCellSize, mCellSize};
}

std::optional<Coord> BoardLayout::cellAt(Point point) const {
    // A hexagon is all that lies nearer to its centre than to any other.
    std::optional<Coord> nearest;
    // Even a box's corner is only about 0.71 of the cell size from its centre, so this start
    // rejects no point inside a box.
    double shortest = mCellSize;
    for (int number = 0; number < mGeometry.cellCount(); ++number) {
        const Coord cell = mGeometry.cellAt(number);
        const Rect box = cellBox(cell);
        if (!box.contains(point)) continue;
        const Point offset = point - box.center();
        const double distance = std::hypot(offset.x, offset.y);
        if (distance > shortest) continue;
        shortest = distance;
        nearest = cell;
    }
    return nearest;
}

BoardPlacement placeBoard(const Geometry& geometry, double stageWidth, double top, double bottom) {
    const double columns = geometry.isHex() ? 1 + (geometry.width - 1) * HEX_COLUMN_ROOM : geometry.width;
    const double roomAcross = stageWidth - STAGE_MARGIN * CoreApplication::UI_Scale;
    const double roomDown = bottom - top;
    const double largest = std::min(roomAcross / columns, roomDown / geometry.height);
    const double size = std::max(SMALLEST_CELL, 2 * std::floor(largest / 2));

    // Centring needs the size that is really drawn. The unadjusted size is still what is returned,
    // because the tablet table is keyed by it: 80 in place of 84 would find no entry and get a
    // smaller overhang.
    const double used = BoardLayout(geometry, size).cellSize();
    return {.cellSize = size,
            .x = std::trunc((stageWidth - columns * used) / 2),
            .y = std::trunc(top + (roomDown - geometry.height * used) / 2)};
}

}  // namespace ol
