/*
 * Compares board layouts with known numbers: cell and pipe sizes for a device, the hexagon under a
 * touched point, and the place of a board on the screen. The device comes from two statics of
 * CoreApplication, which the first test sets before it builds a layout.
 */
#include "game/board/board_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/core_application.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using namespace ol;

TEST(BoardLayout, SizesCellsAndPipesByDevice) {
    const TestRun run;
    const struct {
        const char* system;
        bool isTablet;
        BoardType type;
        double given, cell, pipe;
    } cases[] = {
        {"ios", false, BoardType::Square, 82, 80, 112},      {"ios", true, BoardType::Hex, 72, 70, 84},
        {"android", false, BoardType::Square, 84, 84, 118},  {"kindle", true, BoardType::Square, 84, 80, 128},
        {"android", true, BoardType::Square, 46, 46, 104.4}, {"kindle", true, BoardType::Square, 46, 46, 64},
        {"android", true, BoardType::Hex, 84, 84, 101},
    };
    for (const auto& expected : cases) {
        // Both statics are set for every row, so nothing carries over from the device of the row
        // before.
        CoreApplication::system = expected.system;
        CoreApplication::isTablet = expected.isTablet;
        const BoardLayout layout({5, 5, expected.type}, expected.given);
        EXPECT_EQ(layout.cellSize(), expected.cell) << expected.system << expected.given;
        EXPECT_DOUBLE_EQ(layout.pipeSize(), expected.pipe) << expected.system << expected.given;
    }
}

TEST(BoardLayout, GivesTheHexagonThatIsTouched) {
    const BoardLayout layout({3, 3, BoardType::Hex}, 100);
    // Even columns sit half a row lower: with rows 86 apart, {0, 0} starts at y 43 and {2, 1} at
    // 43 + 86 = 129.
    EXPECT_EQ(layout.cellBox({0, 0}), (Rect{0, 43, 100, 100}));
    EXPECT_EQ(layout.cellBox({2, 1}), (Rect{148, 129, 100, 100}));
    EXPECT_EQ(layout.cellAt({20, 20}), std::nullopt);

    // All round the rim of each cell, most of which lies in the boxes of its neighbours too.
    for (int number = 0; number < 9; ++number) {
        const Coord cell = layout.geometry().cellAt(number);
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const double angle = degreesToRadians(degrees);
            // From its centre to a side a hexagon of width 100 measures 43, half of the row height
            // of 86, so a radius of 42 stays just inside at any angle.
            const Point rim = layout.cellBox(cell).center() + Point{std::cos(angle), std::sin(angle)} * 42;
            EXPECT_EQ(layout.cellAt(rim), cell) << number << " at " << degrees;
        }
    }
}

TEST(BoardLayout, FitsAndCentresABoard) {
    const auto place = [](Geometry geometry, double bottom) {
        const BoardPlacement placement = placeBoard(geometry, 320, 50, bottom);
        return std::vector{placement.cellSize, placement.x, placement.y};
    };
    // Seven cells of 42 take 294, which leaves (320 - 294) / 2 = 13 at the side and 50 + (400 -
    // 294) / 2 = 103 above.
    EXPECT_EQ(place({7, 7}, 450), (std::vector<double>{42, 13, 103}));
    EXPECT_EQ(place({7, 7, BoardType::Hex}, 450), (std::vector<double>{54, 11, 61}));
    EXPECT_EQ(place({7, 10}, 400), (std::vector<double>{34, 41, 55}));
    // The offsets centre 4 * 70 = 280 rather than 4 * 72: (320 - 280) / 2 = 20 and 50 + (290 -
    // 280) / 2 = 55.
    EXPECT_EQ(place({4, 4}, 340), (std::vector<double>{72, 20, 55}));
}

}  // namespace
}  // namespace test
