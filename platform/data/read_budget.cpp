/*
 * Keeps the running size and depth of a document and throws once either passes its bound.
 */
#include "platform/data/read_budget.h"

#include <algorithm>
#include <utility>

namespace platform {

// The deepest mark restarts at 0 so that this level measures only its own content; the destructor
// merges the earlier mark back in.
ReadBudget::Level::Level(ReadBudget& budget)
    : mBudget(budget), mSizeBefore(budget.mSize), mDeepestBefore(std::exchange(budget.mDeepest, 0)) {
    mBudget.reach(mBudget.mDepth + 1);
    ++mBudget.mDepth;
}

ReadBudget::Level::~Level() {
    --mBudget.mDepth;
    mBudget.mDeepest = std::max(mBudget.mDeepest, mDeepestBefore);
}

ReadBudget::Cost ReadBudget::Level::cost() const {
    // A level entered at depth 3 whose content reached depth 5 costs 5 - 3 + 1 = 3 levels.
    return {mBudget.mSize - mSizeBefore, mBudget.mDeepest - mBudget.mDepth + 1};
}

void ReadBudget::spendOnValues(std::size_t count) {
    // Dividing the bound avoids a product that could overflow.
    if (count > MAX_SIZE / sizeof(Value)) throw DataError("The data is too large");
    spend(count * sizeof(Value));
}

void ReadBudget::spendAgain(Cost cost) {
    spend(cost.size);
    reach(mDepth + cost.depth);
}

void ReadBudget::spend(std::size_t size) {
    if (size > MAX_SIZE - mSize) throw DataError("The data is too large");
    mSize += size;
}

void ReadBudget::reach(int depth) {
    if (depth > MAX_DEPTH) throw DataError("The data is nested too deeply");
    mDeepest = std::max(mDeepest, depth);
}

Value ReferenceTable::get(std::size_t position) {
    if (position >= mEntries.size()) throw DataError("A reference names no value");
    const std::optional<Entry>& entry = mEntries[position];
    // The entry is still empty while its content is being read.
    if (!entry) throw DataError("A value contains itself");
    mBudget.spendAgain(entry->cost);
    return entry->value;
}

}  // namespace platform
