/*
 * Makes the flows of a new board and reshapes them. `generate` comes first, since it clears the
 * table, sizes `mMap` and adds the flows that the other steps fill. Blocks then go into free cells
 * through `addSpot`, `fillEmptySpace` and `removeEmptySpace`, while `removeTooShort` and `doSwap`
 * pass blocks between flows whose ends meet. The steps share `mFlows` and `mMap`, where a null
 * entry marks a free cell. Chance comes from the `Random` that the caller passes in.
 */
#include <algorithm>

#include "game/engine/table.h"
#include "platform/runtime/random.h"

namespace ol {
namespace {

constexpr int SHORTEST_FLOW = 3;
constexpr int BRANCH_TRIES = 40;
constexpr double STRAIGHT_CHANCE = 0.7;

using D = Direction;
// The two orders go round in opposite senses, so the one chosen decides to which side a walk turns
// when it is blocked.
constexpr std::array<std::array<Coord, 4>, 2> SQUARE_WALKS{
    {{D::N, D::E, D::S, D::W}, {D::N, D::W, D::S, D::E}}};
/// Positions 1 and 7 are the diagonal neighbours of an even column, 3 and 5 those of an odd one.
constexpr std::array<std::array<Coord, 8>, 2> HEX_WALKS{
    {{D::S, D::SE, D::E, D::NE, D::N, D::NW, D::W, D::SW},
     {D::S, D::SW, D::W, D::NW, D::N, D::NE, D::E, D::SE}}};

/// Trades a diagonal that the column does not have for the one on the same side that it has.
int hexDirectionIn(int column, int direction) {
    // The swap holds for both hex walks, because they mirror each other: 1 and 3 lie on one side,
    // 5 and 7 on the other. In an even column 3 becomes 1, and in an odd one 1 becomes 3.
    if (column % 2 == 0) return direction == 3 ? 1 : direction == 5 ? 7 : direction;
    return direction == 1 ? 3 : direction == 7 ? 5 : direction;
}

Block& takeEnd(Flow& flow, bool atHead) {
    return atHead ? flow.shift() : flow.pop();
}

void addEnd(Flow& flow, bool atHead, Block& block) {
    atHead ? flow.unshift(block) : flow.push(block);
}

/// Moves blocks one by one from the end `giver` of one flow to the end `taker` of another.
void handOver(Block& giver, Block& taker, int count) {
    // The flows and the end flags are read before anything moves, because the giver itself is the
    // first block to change flows. It lands beside the taker and its old neighbours follow in
    // order, so the path stays unbroken.
    Flow& from = *giver.flow;
    Flow& to = *taker.flow;
    const bool fromHead = giver.isHead;
    const bool toHead = taker.isHead;
    for (; count > 0; --count) addEnd(to, toHead, takeEnd(from, fromHead));
}

}  // namespace

void Table::generate(int flowCount) {
    dispose();
    mMap.assign(length(), nullptr);
    // The blocker flow is kept apart from `mFlows` until `addBranch` appends it.
    mBlockers = &mFlowStore.emplace_back(BLOCKER_GROUP);
    mBlockers->isBlocker = true;

    if (flowCount == 0) flowCount = std::min(width(), height());
    // Leaves room for `min` cells per flow: 10 flows of at least 3 cells need 30, so a board of 25
    // cells gets 25 / 3 = 8.
    if (min * flowCount > length()) flowCount = length() / min;
    for (int group = 0; group < flowCount; ++group) addFlow(group);
}

Block& Table::addSpot(int flowPosition, int x, int y) {
    Block& block = placeBlock({x, y});
    mFlows.at(flowPosition)->push(block);
    return block;
}

// Shares the cells out over the flows, each time dividing what is left by the flows still to be
// served. The last flow takes the whole remainder, so the sizes add up to the board. With a mode
// other than 0, 25 cells and 4 flows give 6, 6, 6 and 7, stored with the 7 in front.
std::vector<int> Table::generateSizeTable(Random& chance, unsigned mode) const {
    std::vector<int> sizes;
    int cellsLeft = length();
    for (int flowsLeft = static_cast<int>(mFlows.size()); flowsLeft > 0; --flowsLeft) {
        int size = cellsLeft / flowsLeft;
        if (flowsLeft > 1) {
            // Mode 0 takes between half and all of the even share: a share of 6 with a draw of 0.4
            // gives 0.7 * 6, cut to 4.
            if (mode == 0) size = static_cast<int>((0.5 + 0.5 * chance.uniform()) * size);
            size = std::max(size, SHORTEST_FLOW);
        }
        sizes.insert(mode == 0 ? sizes.end() : sizes.begin(), size);
        cellsLeft -= size;
    }
    return sizes;
}

void Table::fillEmptySpace() {
    for (Flow* flow : mFlows) {
        for (const bool atHead : {true, false}) {
            // An end grows by at most `width()` cells before the next end has its turn. The end is
            // looked up again on each pass, because the block just added has become the new end.
            for (int grown = 0; grown < width(); ++grown) {
                const std::optional<Coord> space = getNearSpace(atHead ? flow->head() : flow->tail());
                if (!space) break;
                addEnd(*flow, atHead, placeBlock(*space));
            }
        }
    }
}

std::vector<Coord> Table::findEmptySpacePoints(Random& chance, int limit, bool random, int turnLimit) {
    // Both searches for a start need a free cell: one draws among the free cells, and the other
    // returns a default `Coord` when there is none.
    if (spaceCount() == 0) return {};
    std::vector<Coord> walk{random ? *findRandomNewSpace(chance) : findNewSpace()};
    int direction = findRandomDirection(chance, walk.front());
    int turns = 0;
    while (std::ssize(walk) < limit) {
        // A random bend counts as a turn even if the next cell is then blocked, which can add a
        // second one. The step that reaches `turnLimit` is not taken.
        if (chance.uniform() > STRAIGHT_CHANCE) {
            direction = setNewDirection(direction);
            ++turns;
        }
        // Each step may change the parity of the column, so the diagonal is adjusted again before
        // every move.
        if (mGeometry.isHex()) direction = hexDirectionIn(walk.back().x, direction);
        const std::optional<Coord> next = nextWalkCell(walk, direction, turns);
        if (!next || turns >= turnLimit) break;
        walk.push_back(*next);
    }
    return walk;
}

/// Turns `direction` until it leads to a free neighbour; having to turn at all counts as one turn.
std::optional<Coord> Table::nextWalkCell(const std::vector<Coord>& walk, int& direction, int& turns) const {
    for (std::size_t retries = 0; retries < mWalkDirections.size(); ++retries) {
        const Coord target = walk.back() + mWalkDirections[direction];
        // The cells of the walk are not on the board yet, so `isSpace` still calls them free; the
        // search through `walk` keeps the path from crossing itself. `areNeighbours` turns down
        // the diagonals that this column lacks.
        if (mGeometry.contains(target) && mGeometry.areNeighbours(walk.back(), target) &&
            isSpace(target.x, target.y) && std::ranges::find(walk, target) == walk.end()) {
            if (retries > 0) ++turns;
            return target;
        }
        direction = setNewDirection(direction);
    }
    return std::nullopt;
}

// Also picks the turning order in `mWalkDirections`, so it must run before `nextWalkCell` or
// `setNewDirection` is used for a walk.
int Table::findRandomDirection(Random& chance, Coord start) {
    if (mGeometry.isHex()) {
        mWalkDirections = HEX_WALKS[chance.below(HEX_WALKS.size())];
    } else {
        mWalkDirections = SQUARE_WALKS[chance.below(SQUARE_WALKS.size())];
    }
    // Prefers a first step that ends on the rim or beyond it; `nextWalkCell` turns away from cells
    // off the board. On a 7 by 7 board a start at (2, 2) reaches no rim cell, so position 0 is
    // used.
    std::vector<int> toRim;
    for (int position = 0; position < std::ssize(mWalkDirections); ++position) {
        const auto [x, y] = start + mWalkDirections[position];
        if (x <= 0 || x >= width() - 1 || y <= 0 || y >= height() - 1) toRim.push_back(position);
    }
    return toRim.empty() ? 0 : toRim[chance.below(toRim.size())];
}

int Table::setNewDirection(int position) const {
    return position + 1 < std::ssize(mWalkDirections) ? position + 1 : 0;
}

void Table::removeEmptySpace(Random& chance, int group) {
    // `group` is both the number of the new flow and its position in `mFlows`, as `addSpot` looks
    // it up, so the two must agree. Every round fills at least three cells, and the first walk
    // that is shorter ends the work, leaving its cells free.
    for (;; ++group) {
        const std::vector<Coord> walk = findEmptySpacePoints(chance, width(), false);
        if (walk.size() < SHORTEST_FLOW) return;
        addFlow(group);
        for (const Coord cell : walk) addSpot(group, cell.x, cell.y);
    }
}

// A single block joins a neighbouring flow, and a pair borrows one block. The lender needs at
// least 4 blocks, so that it keeps 3. Without a contact the flow stays as it is.
void Table::removeTooShort() {
    for (const Flow* flow : mFlows) {
        if (flow->isBlocker) continue;
        if (flow->length() == 1) {
            if (const auto contact = findContact(*flow)) handOver(contact->own, contact->other, 1);
        } else if (flow->length() == 2) {
            const auto contact = findContact(*flow, SHORTEST_FLOW + 1);
            if (contact) handOver(contact->other, contact->own, 1);
        }
    }
    // Emptied flows go after the loop, as erasing inside it would upset the iteration. From here
    // on a flow's position may differ from its group number.
    std::erase_if(mFlows, [](const Flow* flow) { return !flow->isBlocker && flow->length() == 0; });
}

void Table::doSwap() {
    for (Flow* flow : mFlows) {
        if (flow->dirty || flow->isBlocker) continue;
        const std::optional<Contact> contact = findContact(*flow);
        if (!contact) continue;
        Flow& other = *contact->other.flow;
        // Moving the surplus makes the two flows trade lengths: with 7 and 4 blocks, 3 go over and
        // leave 4 and 7. Equal lengths would change nothing.
        const int surplus = flow->length() - other.length();
        if (surplus == 0) continue;

        // A dirty flow starts no swap of its own, though another flow may still find it as a
        // partner.
        flow->dirty = other.dirty = true;
        if (surplus > 0) {
            handOver(contact->own, contact->other, surplus);
        } else {
            handOver(contact->other, contact->own, -surplus);
        }
    }
}

// Lets up to `max` flows grow by one block onto a neighbour's cell, and returns how many branches
// are still wanted.
int Table::addBranch(Random& chance, int max) {
    std::vector<Flow*> candidates = mFlows;
    std::erase_if(candidates,
                  [this](const Flow* flow) { return flow->length() <= min || flow->group == BLOCKER_GROUP; });

    for (int tries = 0; tries < BRANCH_TRIES && max > 0 && !candidates.empty(); ++tries) {
        Flow* flow = candidates[chance.below(candidates.size())];
        // A flow that already has a branch at either end is passed over, which still uses up a
        // try.
        if (flow->head()->isBranch || flow->tail()->isBranch) continue;
        const std::optional<Contact> contact = findContact(*flow);
        if (!contact) continue;

        // The flow leaves the candidates, which are a copy, so `mFlows` keeps it.
        std::erase(candidates, flow);
        Block& partner = contact->other;
        Block& block = newBlock(partner.cell());
        addEnd(*flow, contact->own.isHead, block);
        block.isBranch = partner.isBranch = true;
        block.connect = &partner;
        partner.connect = &block;
        --max;
    }
    // The blocker flow joins the list here, even if no branch was made.
    mFlows.push_back(mBlockers);
    return max;
}

/// The head is tried before the tail.
std::optional<Table::Contact> Table::findContact(const Flow& flow, int shortestOther) const {
    // An empty flow has null ends and so yields no contact.
    for (Block* own : {flow.head(), flow.tail()}) {
        Block* other = own ? getNearHead(*own) : nullptr;
        if (other && other->flow->length() >= shortestOther) return Contact{*own, *other};
    }
    return std::nullopt;
}

// With `bridge` set, a cell whose block is a bridge without a partner counts as free too.
bool Table::isSpace(int x, int y, bool bridge) const {
    const int number = mGeometry.cellNumber({x, y});
    if (number < 0 || number >= std::ssize(mMap)) return false;
    const Block* block = mMap[number];
    return !block || (bridge && block->isBridge && !block->connect);
}

int Table::spaceCount() const {
    return static_cast<int>(std::ranges::count(mMap, nullptr));
}

// Scans from the last column to the first, each from y = 0, so the result is the same for the same
// board.
Coord Table::findNewSpace() const {
    for (int x = width() - 1; x >= 0; --x) {
        for (int y = 0; y < height(); ++y) {
            if (isSpace(x, y)) return {x, y};
        }
    }
    return {};
}

std::optional<Coord> Table::findRandomNewSpace(Random& chance) const {
    // Every free cell is equally likely. `skip` goes down on free cells alone, so a draw of 2
    // passes two of them and takes the third. There must be at least one.
    int skip = chance.below(spaceCount());
    for (int number = 0; number < std::ssize(mMap); ++number) {
        if (!mMap[number] && skip-- == 0) return mGeometry.cellAt(number);
    }
    return std::nullopt;
}

std::pair<double, double> Table::findRandomStartPosition(Random& chance) const {
    const double x = chance.uniform() * width();
    const double y = chance.uniform() * height();
    const std::array<std::pair<double, double>, 4> onSides{
        {{x, 0}, {0, y}, {x, height() - 1}, {width() - 1, y}}};
    return onSides[chance.below(onSides.size())];
}

}  // namespace ol
