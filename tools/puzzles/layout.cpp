/*
 * Scatters blockers, bridges and branch points over an empty board and turns the result into a
 * graph of nodes. One maker holds a feature for each cell, and its steps build on one another:
 * blockers come first, then the test that the free cells hang together, then the bridges and
 * branch points that need free cells. The network is read from the features last. The steps draw
 * from one random source, so changing their order changes what a seed produces.
 */
#include "tools/puzzles/layout.h"

#include <algorithm>
#include <utility>

namespace ol {
namespace {

// None has to stay the first value: the maker's vector of features starts out zeroed, which makes
// an empty board.
enum class Feature { None, Blocker, Bridge, Branch };

// The cells that one call of place may draw for its features together, not for each of them.
constexpr int PLACING_TRIES = 50;
/// How far the number of a feature strays from the recipe's, either way.
constexpr double FEATURE_SPREAD = 0.3;
/// The chance that a blocker extends the one before it to a wall.
constexpr double WALL_CHANCE = 0.45;
constexpr double SYMMETRY_CHANCE = 0.7;

class LayoutMaker {
public:
    LayoutMaker(const Geometry& geometry, Random& chance)
        : mGeometry(geometry), mChance(chance), mFeatures(geometry.cellCount()) {}

    // Adding a random fraction before cutting off the decimals rounds up or down without shifting
    // the mean. At 10 per hundred, 49 cells give a mean of 4.9 and a count between 3.43 and 6.37;
    // 3.43 becomes 4 in 43% of cases and otherwise 3.
    int countFor(int perHundredCells) {
        if (perHundredCells <= 0) return 0;
        const double mean = perHundredCells * mGeometry.cellCount() / 100.0;
        const double count = mean * (1 + FEATURE_SPREAD * (2 * mChance.uniform() - 1));
        return std::max(1, static_cast<int>(count + mChance.uniform()));
    }

    /// Most boards get a symmetric pattern, which looks designed.
    void placeBlockers(int count) {
        const bool symmetric = count > 1 && mChance.uniform() < SYMMETRY_CHANCE;
        // Hexagonal columns are staggered, so the image must suit the width. With 7 columns,
        // column 1 mirrors to column 5, which is shifted alike; with 6 it lands on column 4,
        // shifted the other way, and a half turn fits instead.
        const bool mirrored = mGeometry.isHex() ? mGeometry.width % 2 == 1 : mChance.below(2) == 0;
        Coord cell = randomCell();
        // Counts the board anew because a cell may be drawn twice or be its own image. A pair can
        // exceed the count by one.
        while (std::ranges::count(mFeatures, Feature::Blocker) < count) {
            at(cell) = Feature::Blocker;
            if (symmetric) {
                at({mGeometry.width - 1 - cell.x, mirrored ? cell.y : mGeometry.height - 1 - cell.y}) =
                    Feature::Blocker;
            }
            const Coord beside = mGeometry.neighbour(cell, mChance.below(mGeometry.sideCount()));
            cell = mGeometry.contains(beside) && mChance.uniform() < WALL_CHANCE ? beside : randomCell();
        }
    }

    bool place(Feature feature, int count) {
        for (int tries = 0; count > 0 && tries < PLACING_TRIES; ++tries) {
            const Coord cell = randomCell();
            if (!fits(feature, cell)) continue;
            at(cell) = feature;
            --count;
        }
        return count == 0;
    }

    // Floods the board from the first free cell, marking what it reaches as blocker. The free
    // cells hang together if nothing else is left; a board without free cells fails.
    bool isInOnePiece() {
        std::vector<Feature> unreached = mFeatures;
        const auto first = std::ranges::find(unreached, Feature::None);
        if (first == unreached.end()) return false;
        for (std::vector<Coord> open{mGeometry.cellAt(static_cast<int>(first - unreached.begin()))};
             !open.empty();) {
            const Coord cell = open.back();
            open.pop_back();
            if (!mGeometry.contains(cell)) continue;
            // A cell can be waiting several times, once for each neighbour that was reached, and
            // is expanded the first time only.
            if (std::exchange(unreached[mGeometry.cellNumber(cell)], Feature::Blocker) == Feature::Blocker)
                continue;
            for (int side = 0; side < mGeometry.sideCount(); ++side)
                open.push_back(mGeometry.neighbour(cell, side));
        }
        return std::ranges::count(unreached, Feature::Blocker) == mGeometry.cellCount();
    }

    // Draws the lanes of bridges at random, so two calls can give different networks.
    Network network() {
        std::vector<Node> nodes;
        for (int number = 0; number < mGeometry.cellCount(); ++number) {
            const Coord cell = mGeometry.cellAt(number);
            switch (at(cell)) {
                case Feature::None: nodes.push_back({cell}); break;
                case Feature::Blocker: break;
                case Feature::Bridge: addLanes(cell, nodes); break;
                case Feature::Branch: nodes.insert(nodes.end(), 2, {cell, Node::Kind::End}); break;
            }
        }
        return Network(mGeometry, std::move(nodes));
    }

private:
    Feature& at(Coord cell) { return mFeatures[mGeometry.cellNumber(cell)]; }
    Coord randomCell() { return mGeometry.cellAt(mChance.below(mGeometry.cellCount())); }

    // The edge of the board counts as a blocker, so a branch point may lie there but a bridge may
    // not.
    bool fits(Feature feature, Coord cell) {
        if (at(cell) != Feature::None) return false;
        for (int side = 0; side < mGeometry.sideCount(); ++side) {
            const Coord beside = mGeometry.neighbour(cell, side);
            const Feature there = mGeometry.contains(beside) ? at(beside) : Feature::Blocker;
            if (there != Feature::None && (there != Feature::Blocker || feature == Feature::Bridge))
                return false;
        }
        return true;
    }

    /// The top lane is straight, and the lower one leads from its left to its right.
    void addLanes(Coord cell, std::vector<Node>& nodes) {
        const int half = mGeometry.sideCount() / 2;
        // Entry lies strictly between the two ends of the axis and exit strictly beyond them, so
        // the lanes share no side. A square board leaves one choice, a right-angled crossing. On a
        // hexagonal one with axis 1, entry is 2 or 3 and exit is opposite 2 or 3, so the lower
        // lane may bend.
        const int axis = mChance.below(half);
        const int entry = axis + 1 + mChance.below(half - 1);
        const int exit = mGeometry.oppositeSide(axis + 1 + mChance.below(half - 1));
        nodes.push_back(Node::lane(cell, Node::Kind::TopLane, axis, mGeometry.oppositeSide(axis)));
        nodes.push_back(Node::lane(cell, Node::Kind::UnderLane, entry, exit));
    }

    Geometry mGeometry;
    Random& mChance;
    std::vector<Feature> mFeatures;
};

}  // namespace

std::optional<Network> randomLayout(const Recipe& recipe, Random& chance) {
    LayoutMaker maker(recipe.geometry, chance);
    maker.placeBlockers(maker.countFor(recipe.style.blockers));
    // Stops at the first step that fails. Bridges go before branch points because they need free
    // cells all around.
    const bool fits = maker.isInOnePiece() &&
                      maker.place(Feature::Bridge, maker.countFor(recipe.style.bridges)) &&
                      maker.place(Feature::Branch, maker.countFor(recipe.style.branches));
    return fits ? std::optional(maker.network()) : std::nullopt;
}

}  // namespace ol
