#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>

#include "game/engine/flow.h"
#include "platform/data/value.h"

namespace platform {
class Random;
}

namespace ol {

struct LevelRecord;

/// One puzzle: the board, its solution as a list of flows, and the block that stands for each cell.
class Table {
public:
    static constexpr BoardType SQUARE = BoardType::Square;
    static constexpr BoardType HEX = BoardType::Hex;
    /// The most columns or rows that a level record may have.
    static constexpr int MAX_SIZE = 32;
    /// One for each colour of the board.
    static constexpr int MAX_FLOWS = 20;
    /// A coloured flow's group is below this; the board numbers its temporary paths from here.
    static constexpr int GROUP_LIMIT = 100;

    /// A table without flows or cell map.
    explicit Table(int width = 0, int height = 0, BoardType type = SQUARE) : mGeometry{width, height, type} {}
    Table(Table&&) = default;
    Table& operator=(Table&&) = default;

    const Geometry& geometry() const { return mGeometry; }
    int width() const { return mGeometry.width; }
    int height() const { return mGeometry.height; }
    int length() const { return mGeometry.cellCount(); }
    BoardType type() const { return mGeometry.type; }

    /// The blocker flow included; in ascending order of group when read from a record.
    const std::vector<Flow*>& flows() const { return mFlows; }
    /// By cell number. At a bridge it holds the top flow's block, at a branch point the later flow's.
    const std::vector<Block*>& map() const { return mMap; }
    /// Null off the board and for an uncovered cell.
    Block* getBlock(Coord cell) const;
    Block* getBlock(int x, int y) const { return getBlock({x, y}); }
    Block* getBlockByIndex(int number) const;

    /// Replaces the puzzle by that of a level record; null changes nothing. Throws a `DataError`, and
    /// changes nothing, when the record does not describe a board that can be shown and played.
    void createFromData(const Value& record);
    /// The level record; null while there are no flows.
    Value getRawData() const;
    /// A fingerprint of the layout; nothing without a cell map.
    std::optional<std::string> signature() const;
    /// One line of debug text for each flow.
    void printFlow(const std::function<void(const std::string&)>& writeLine) const;
    void dispose();

    // The neighbour queries try north, east, south and west on both board types, and answer the first find.

    std::optional<Coord> getNearSpace(const Block* block) const;
    std::optional<Coord> getNearSpaceXY(int x, int y) const;
    /// An end of another coloured flow that is neither a branch point nor a bridge.
    Block* getNearHead(const Block& block) const;
    /// The other end of the flow that `block` ends.
    Block* getNearSameHead(const Block& block) const;
    /// An inner block of another coloured flow.
    Block* getNearSpot(const Block& block) const;
    Block* getNearBlocker(const Block& block) const;
    Block* getNearBridge(const Block& block) const;
    static bool isNearHead(Coord root, Coord target);

    // The steps of the puzzle generator, which only the puzzle tool runs.

    /// The generator's shortest flow.
    int min = 3;
    /// The generator's blocker flow, which joins `flows()` in `addBranch`.
    Flow* blocks() const { return mBlockers; }

    /// Starts an empty board with `flowCount` empty flows, or as many as its shorter side has cells.
    void generate(int flowCount = 0);
    /// Appends a new block to the flow at `flowPosition`.
    Block& addSpot(int flowPosition, int x, int y);
    /// A length for each flow, which together fill the board: random in mode 0, even in any other.
    std::vector<int> generateSizeTable(Random& chance, unsigned mode = 0) const;
    /// Grows both ends of every flow into empty cells.
    void fillEmptySpace();
    /// A walk of at most `limit` empty cells.
    std::vector<Coord> findEmptySpacePoints(Random& chance, int limit, bool random = true, int turnLimit = 2);
    /// Chooses the walk's direction set, and a position in it that leads from `start` to the rim if any does.
    int findRandomDirection(Random& chance, Coord start);
    int setNewDirection(int position) const;
    /// Lays new flows along walks through the empty cells. `group` must be the number of flows.
    void removeEmptySpace(Random& chance, int group);
    /// Merges flows of one block into a neighbour, and lets flows of two take a block from one.
    void removeTooShort();
    /// Exchanges the lengths of flows whose ends touch.
    void doSwap();
    /// Turns up to `max` pairs of touching ends into branch points, and answers how many are missing. The
    /// last step: it appends the blocker flow.
    int addBranch(Random& chance, int max = 1);

    /// With `bridge`, a bridge that still lacks its second flow counts as empty.
    bool isSpace(int x, int y, bool bridge = false) const;
    int spaceCount() const;
    /// The topmost empty cell of the rightmost column that has one; the first cell on a full board.
    Coord findNewSpace() const;
    std::optional<Coord> findRandomNewSpace(Random& chance) const;
    /// The x and y of a point on one of the board's four sides; along that side it need not be whole.
    std::pair<double, double> findRandomStartPosition(Random& chance) const;

private:
    Flow& addFlow(int group);
    Block& newBlock(Coord cell) { return mBlockStore.emplace_back(cell); }
    Block& placeBlock(Coord cell) { return *(mMap[mGeometry.cellNumber(cell)] = &newBlock(cell)); }
    Block* findNear(Coord cell, const std::function<bool(const Block&)>& fits) const;

    void readFlows(const LevelRecord& level);
    Block* findBlock(int group, Coord cell) const;

    /// An end of a flow, and the end of another flow beside it.
    struct Contact {
        Block& own;
        Block& other;
    };
    std::optional<Contact> findContact(const Flow& flow, int shortestOther = 1) const;
    std::optional<Coord> nextWalkCell(const std::vector<Coord>& walk, int& direction, int& turns) const;

    Geometry mGeometry;
    std::deque<Block> mBlockStore;
    std::deque<Flow> mFlowStore;
    std::vector<Flow*> mFlows;
    std::vector<Block*> mMap;
    Flow* mBlockers = nullptr;
    std::span<const Coord> mWalkDirections = Direction::FOUR_DIRECTION;
};

using TablePtr = std::shared_ptr<Table>;

}  // namespace ol
