/*
 * Runs short scripts of finger movements through StrokeRules and compares the resulting board,
 * written as text, with the expected one. A script passes from check to play, which turns its
 * words into calls that start, update and end a stroke; shown then writes out the paths on show,
 * and the counters for flows, filled cells and moves are compared if the case lists them. The
 * cases double as a list of the rules: extending, cutting, counting moves, bridges, branch points
 * and hints.
 */
#include "game/board/stroke_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/engine/table_picture.h"

namespace test {
namespace {

using namespace ol;

/// A script names the cells that the finger visits by column and row: "21" is column 2, row 1.
/// "/" lifts the finger, "?" replays a hint and "!" resets the board.
void play(StrokeRules& rules, const Table& table, const std::string& script) {
    std::istringstream words(script);
    bool fingerDown = false;
    for (std::string word; words >> word;) {
        if (word == "/") {
            rules.endFlow();
            fingerDown = false;
        } else if (word == "!") {
            rules.reset();
        } else if (word == "?") {
            // Valid just while there is a flow to hint, as the pointer is not tested. A script may
            // use "?" on an unfinished board, not on a solved one.
            const Path& cells = rules.flowToHint()->cells;
            rules.startFlow(cells.front());
            for (const Cell cell : cells) rules.updateFlow(cell);
            rules.endFlow();
        } else {
            // One digit for each coordinate, so scripts reach columns and rows 0 to 9.
            const Cell cell = table.geometry().cellNumber({word[0] - '0', word[1] - '0'});
            // The exchange yields the old value: the first cell after a lift starts a stroke and
            // the later ones update it. A reset leaves the flag alone, so the words after "!" can
            // carry on with the same stroke.
            std::exchange(fingerDown, true) ? rules.updateFlow(cell) : rules.startFlow(cell);
        }
    }
}

/// The letters of the paths that show in each cell, "*" for one without a colour and "." for none.
std::string shown(const StrokeRules& rules, int width) {
    std::vector<std::string> cells(rules.cells().size());
    for (const ShownPath& path : rules.shownPaths()) {
        for (const Cell cell : path.cells) cells[cell] += path.group == NO_GROUP ? '*' : 'a' + path.group;
    }
    std::string text;
    for (Cell cell = 0; cell < rules.cells().size(); ++cell) {
        // Sorted so that the text does not depend on the order of the paths. The "*" comes before
        // the letters, which gives "*ab" for three paths in one cell.
        std::ranges::sort(cells[cell]);
        if (cell > 0) text += cell % width == 0 ? " | " : " ";
        text += cells[cell].empty() ? "." : cells[cell];
    }
    return text;
}

struct Case {
    const char* rule;
    const char* script;
    /// Row by row.
    const char* shown;
    /// Flows, filled cells and moves; empty where they do not matter.
    std::vector<int> counters;
};

void check(const Picture& puzzle, BoardType type, std::initializer_list<Case> cases) {
    const TablePtr table = tableFromPicture(puzzle, type);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.rule);
        // New rules for each case, so neither paths nor the last colour pass from one script to
        // the next.
        StrokeRules rules(*table);
        play(rules, *table, expected.script);
        EXPECT_EQ(shown(rules, table->width()), expected.shown);
        if (expected.counters.empty()) continue;
        EXPECT_EQ((std::vector{rules.flowCount(), rules.fillCount(), rules.moveCount()}), expected.counters);
    }
}

// clang-format off

const Picture PLAIN = {
    "A a a A",
    "B b b B",
    "C c C #",
};

// Covers a single path. A cell that is not a neighbour is skipped and the stroke goes on: in "00
// 11 20 10" just 10 is taken, which makes two cells. Coming back to a cell of the path drops all
// that follows it, so "00 10 20 21 11 10" ends with two cells as well. The move is counted when
// the finger goes down, but flows and filled cells change when it lifts.
TEST(StrokeRules, ExtendsAndBacksUp) {
    check(PLAIN, Table::SQUARE, {
        {"a free cell starts nothing", "10 20 /",
         ". . . . | . . . . | . . . .", {0, 0, 0}},
        {"counters wait for the finger to lift", "00 10 20 30",
         "a a a a | . . . . | . . . .", {0, 0, 1}},
        {"a diagonal or a jump waits for a neighbour", "00 11 20 10 /",
         "a a . . | . . . . | . . . .", {0, 2, 1}},
        {"other end points and blockers are refused", "31 30 32 21 22 /",
         ". . . . | . . b b | . . . .", {0, 2, 1}},
        {"a connected path goes no further", "01 11 10 20 21 31 32 30 /",
         ". b b . | b b b b | . . . .", {1, 6, 1}},
        {"a connected path backs up one step", "00 10 20 30 20 21 /",
         "a a a . | . . a . | . . . .", {0, 4, 1}},
        {"a loop is cut off", "00 10 20 21 11 10 /",
         "a a . . | . . . . | . . . .", {0, 2, 1}},
        {"a path backs up to its start", "00 10 00 /",
         "a . . . | . . . . | . . . .", {0, 0, 1}},
        {"a touch in the middle resumes from there", "00 10 20 30 / 10 11 /",
         "a a . . | . a . . | . . . .", {0, 3, 1}},
        {"a tap on an end point replaces the path", "00 10 20 30 / 30 /",
         ". . . a | . . . . | . . . .", {0, 0, 1}},
    });
}

// A cut is provisional while the finger is down: the other path is shown shortened but still
// counts in full, so the first case has 4 filled cells and a complete flow. Of several crossings
// the one nearest the start of the other path decides. In "00 10 11 21" the row is crossed at 11
// and 21 and keeps just 01, which as a single cell does not count, so 4 cells are filled.
TEST(StrokeRules, CutsAndRestores) {
    check(PLAIN, Table::SQUARE, {
        {"a crossing hides the rest of the other path", "01 11 21 31 / 00 10 20 21",
         "a a a . | b b a . | . . . .", {1, 4, 2}},
        {"retreating restores it", "01 11 21 31 / 00 10 20 21 20 /",
         "a a a . | b b b b | . . . .", {1, 7, 2}},
        {"lifting commits the cut", "01 11 21 31 / 00 10 20 21 / 20 /",
         "a a a . | b b . . | . . . .", {0, 5, 2}},
        {"the cut that leaves fewest cells holds", "01 11 21 31 / 00 10 11 21 /",
         "a a . . | b a a . | . . . .", {0, 4, 2}},
        {"a path stays cut until all its cells are left", "01 11 21 31 / 30 20 21 11 21 /",
         ". . a a | b b a . | . . . .", {0, 5, 2}},
        {"what a cut frees belongs to nobody", "01 11 21 31 / 00 10 11 / 21 20 /",
         "a a . . | b a . . | . . . .", {0, 3, 2}},
    });
}

// A move is counted when a stroke has another colour than the stroke before it: a, b, a makes
// three. A reset clears the count and the last colour, so the next stroke counts as 1 again. It
// does not end a stroke in progress, which keeps its cells but has lost its move, hence the 0 in
// the last case.
TEST(StrokeRules, CountsAMoveWhenTheColourChanges) {
    check(PLAIN, Table::SQUARE, {
        {"one colour twice", "00 10 / 10 20 /",
         "a a a . | . . . . | . . . .", {0, 3, 1}},
        {"there and back", "00 10 / 01 / 10 20 /",
         "a a a . | b . . . | . . . .", {0, 3, 3}},
        {"the same colour after a reset", "01 11 / 00 10 / ! 00 10 /",
         "a a . . | . . . . | . . . .", {0, 2, 1}},
        {"a stroke outlives a reset", "01 11 / 00 10 ! 11 /",
         "a a . . | . a . . | . . . .", {0, 3, 0}},
    });
}

// A bridge has a horizontal and a vertical lane, and a path must leave it the way it was heading.
// Two paths in different lanes both count the cell, so 5 + 5 gives 10. Lanes are not reserved for
// a colour: in the last case b enters from the left, in the lane that a used from the right, and
// cuts a down to two cells.
TEST(StrokeRules, CrossesSquareBridgesStraight) {
    const Picture puzzle = {
        "B b b  # #",
        "A a ab a A",
        "# # B  # #",
    };
    check(puzzle, Table::SQUARE, {
        {"no turning", "01 11 21 20 31 /",
         ". . . . . | a a a a . | . . . . .", {0, 4, 1}},
        {"backing off", "01 11 21 11 /",
         ". . . . . | a a . . . | . . . . .", {0, 2, 1}},
        {"both paths count the bridge", "01 11 21 31 41 / 00 10 20 21 22 /",
         "b b b . . | a a ab a a | . . b . .", {2, 10, 2}},
        {"a touch takes up the path that came last", "01 11 21 31 41 / 00 10 20 21 22 / 21 /",
         "b b b . . | a a ab a a | . . . . .", {1, 9, 2}},
        {"or the one that is left", "01 11 21 31 41 / 22 21 / 22 / 21 /",
         ". . . . . | a a a . . | . . b . .", {0, 3, 3}},
        {"a lane holds one path", "41 31 21 / 00 10 11 21 /",
         "b b . . . | . b b a a | . . . . .", {0, 6, 2}},
    });
}

// The first letter of "ab" passes on top, along the vertical axis, and has to go straight on; it
// cannot even step back from the bridge. The second passes below and may leave by any side off
// that axis. The side of entry decides this and not the colour: in the last case a comes in from
// 02, so it lies below and cuts b there.
TEST(StrokeRules, FollowsHexagonsAndTurnsOnlyUnderTheirBridges) {
    const Picture puzzle = {
        "B A  #",
        "b a  B",
        "b ab b",
        "# a  #",
        "# A  #",
    };
    check(puzzle, Table::HEX, {
        {"an even column meets the row below, an odd one the row above", "00 11 02 01 /",
         "b . . | b b . | . . . | . . . | . . .", {0, 3, 1}},
        {"on top there is no turning and no way back", "10 11 12 11 22 01 13 /",
         ". a . | . a . | . a . | . a . | . . .", {0, 4, 1}},
        {"below, a path may turn, but not onto the axis", "00 01 12 13 11 02 /",
         "b . . | b . . | b b . | . . . | . . .", {0, 4, 1}},
        {"below, it may back off", "00 01 12 01 /",
         "b . . | b . . | . . . | . . . | . . .", {0, 2, 1}},
        {"the two lanes do not cut each other", "10 11 12 13 14 / 00 01 02 12 22 21 /",
         "b a . | b a b | b ab b | . a . | . a .", {2, 11, 2}},
        {"only one path passes below", "00 01 12 21 / 14 13 02 12 22 /",
         "b . . | b . . | a a a | . a . | . a .", {0, 7, 2}},
    });
}

const Picture BRANCHED = {
    "A a AB b B",
    "C c c  c c",
    "C c c  c c",
};

// Here a stroke runs from an ordinary end point to the shared cell "AB". Once it arrives the path
// is stored from the branch point outward, so a later cut keeps the cells on that side: after "00
// 10 11 21 20" a cut at 11 leaves 21 and 20, and a touch on 21 can lead them home. A path from the
// branch point that has reached no end may share the cell with one flow. When the second flow
// arrives it goes, unless the first flow has just been cut away.
TEST(StrokeRules, DrawsTowardABranchPoint) {
    check(BRANCHED, Table::SQUARE, {
        {"both flows share it", "00 10 20 / 40 30 20 /",
         "a a ab b b | . . . . . | . . . . .", {2, 6, 2}},
        {"other flows stay out", "01 11 21 20 /",
         ". . . . . | c c c . . | . . . . .", {0, 3, 1}},
        {"the flow cannot return to its ordinary end", "00 10 00 /",
         "a a . . . | . . . . . | . . . . .", {0, 2, 1}},
        {"the path is turned round, so a cut leaves the branch point's side", "00 10 11 21 20 / 01 11 /",
         ". . a . . | c c a . . | . . . . .", {0, 4, 2}},
        {"and that remainder can be led home again", "00 10 11 21 20 / 01 11 / 21 11 10 00 /",
         "a a a . . | c a a . . | . . . . .", {1, 5, 3}},
        {"an unfinished path stays beside the first flow", "20 21 / 00 10 20 /",
         "a a *a . . | . . * . . | . . . . .", {1, 5, 2}},
        {"and gives way to the second", "20 21 / 00 10 20 / 40 30 20 /",
         "a a ab b b | . . . . . | . . . . .", {2, 6, 3}},
        {"unless that one cuts the first off", "20 21 / 00 10 20 / 40 41 31 32 22 12 11 10 20 /",
         ". b *ab . b | . b * b b | . b b b .", {1, 11, 3}},
    });
}

// A stroke that starts on the branch point could become either flow, so it has no colour until it
// reaches an end point; it then replaces the path that flow had. Strokes without a colour count as
// one move together: "20 21 / 20 30 / 30 40" makes 1.
TEST(StrokeRules, DrawsAwayFromABranchPoint) {
    // When both flows already meet in the cell, a new stroke hides one of them: an unconnected
    // remainder if there is one, otherwise the first flow. The choice is settled at the end, so
    // the first flow returns if the stroke turns out to be the second one redrawn.
    check(BRANCHED, Table::SQUARE, {
        {"without a colour while the finger is down", "20 30 40",
         ". . * * * | . . . . . | . . . . ."},
        {"it becomes the flow that it reaches", "20 30 40 / 20 10 00 /",
         "a a ab b b | . . . . . | . . . . .", {2, 6, 2}},
        {"it reaches no other flow", "20 21 11 01 /",
         ". . * . . | . * * . . | . . . . .", {0, 3, 1}},
        {"strokes count once until one connects", "20 21 / 20 30 / 30 40 /",
         ". . b b b | . . . . . | . . . . .", {1, 3, 1}},
        {"it replaces the path of the flow that it reaches", "40 41 42 / 20 30 40 /",
         ". . b b b | . . . . . | . . . . .", {1, 3, 2}},
        {"it cuts an ordinary path", "01 11 21 31 / 20 21 /",
         ". . * . . | c c * . . | . . . . .", {0, 4, 2}},
        {"it removes a connected branch path whole, retreat or not", "20 21 31 41 40 / 20 30 31 30 /",
         ". . * * . | . . . . . | . . . . .", {0, 2, 2}},
        {"also when it goes on to displace another", "20 21 11 10 00 / 40 41 / 20 21 31 30 40 /",
         ". . b b b | . . b b . | . . . . .", {1, 5, 3}},
        {"a connected path keeps its colour when it is touched", "20 30 40 / 30",
         ". . b b . | . . . . . | . . . . ."},
        {"but loses it, and replaces the unfinished one", "20 30 40 / 20 21 / 30 31 /",
         ". . * * . | . . . * . | . . . . .", {0, 3, 2}},
        {"and may become the other flow", "20 21 31 41 40 / 21 11 10 00 /",
         "a a a . . | . a a . . | . . . . .", {1, 5, 2}},
        {"at a complete branch point the first flow gives way", "20 10 00 / 20 30 40 / 20 21 /",
         ". . *b b b | . . * . . | . . . . .", {1, 5, 3}},
        {"and returns when the second is redrawn", "20 10 00 / 20 30 40 / 20 21 31 41 40 /",
         "a a ab . b | . . b b b | . . . . .", {2, 8, 3}},
        {"a loose remainder gives way before a connected flow", "20 10 00 / 20 30 31 41 40 / 02 12 22 32 31 / 20 21 /",
         "a a *a . . | . . * c . | c c c c .", {1, 10, 4}},
        {"coming back removes the flow that stands for the cell", "20 10 00 / 40 41 / 20 21 20 /",
         "a a *a . . | . . . . . | . . . . .", {1, 3, 3}},
        {"or else the path that owns it", "20 10 00 / 20 21 20 /",
         ". . * . . | . . . . . | . . . . .", {0, 0, 2}},
    });
}

// The hint goes first to a flow without a path, then to one that is not connected, and last to one
// that is connected by a route of the wrong length. In the third case a takes six cells instead of
// four and b is a single cell, so b is drawn first and cuts a down to two. Hints count as moves by
// the same rule of colours, which is why b adds none after its own tap.
TEST(StrokeRules, HintsMissingThenLooseThenLongerFlows) {
    const Picture puzzle = {
        "A a a A",
        "b b b b",
        "B # # B",
    };
    check(puzzle, Table::SQUARE, {
        {"the first flow without a path", "?",
         "a a a a | . . . . | . . . .", {1, 4, 1}},
        {"before one that is not connected", "00 / ?",
         "a . . . | b b b b | b . . b", {1, 6, 2}},
        {"which comes before a detour, and cuts it", "00 10 11 21 20 30 / 02 / ?",
         "a a . . | b b b b | b . . b", {1, 8, 2}},
        {"a detour last", "00 10 11 21 20 30 / 02 / ? ?",
         "a a a a | b b b b | b . . b", {2, 10, 3}},
    });
}

// clang-format on

TEST(StrokeRules, HintsADetourButNotAnotherRouteOfTheRightLength) {
    const TablePtr table = tableFromPicture({"A a a", "a a a", "a a A"});
    StrokeRules rules(*table);
    // Connected, but over 5 cells where the puzzle's flow has 9, so there is still something to
    // hint.
    play(rules, *table, "00 10 20 21 22 /");
    EXPECT_NE(rules.flowToHint(), nullptr);
    // Both routes take all 9 cells, and they differ from each other, so length decides and not the
    // exact way. Each script starts on the end point 00, which replaces the path before it, so the
    // same rules can be used again.
    for (const char* route : {"00 10 20 21 11 01 02 12 22 /", "00 01 02 12 11 10 20 21 22 /"}) {
        play(rules, *table, route);
        EXPECT_EQ(rules.flowToHint(), nullptr) << route;
    }
}

}  // namespace
}  // namespace test
