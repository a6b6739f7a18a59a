#pragma once

#include "platform/data/value.h"

namespace platform {

/// Bounds how deep and how large the values of one document get, with every reference counted as a copy
/// of what it names. Whatever was read within it can be walked and written out without running away.
/// Every function throws a `DataError` when the document goes beyond the bounds.
class ReadBudget {
public:
    static constexpr int MAX_DEPTH = 64;
    /// Roughly in bytes of memory.
    static constexpr std::size_t MAX_SIZE = std::size_t{128} << 20;

    /// What a value has cost, to be paid again by each reference to it.
    struct Cost {
        std::size_t size = 0;
        int depth = 0;
    };

    /// Counts as one level of nesting for as long as it lives.
    class Level {
    public:
        explicit Level(ReadBudget& budget);
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level();

        /// Of everything read since the level began.
        Cost cost() const;

    private:
        ReadBudget& mBudget;
        std::size_t mSizeBefore;
        int mDeepestBefore;
    };

    void spendOnValue() { spend(sizeof(Value)); }
    /// At once, for what is about to be allocated in one piece.
    void spendOnValues(std::size_t count);
    void spendOnText(std::size_t length) { spend(TEXT_OVERHEAD + length); }
    void spendAgain(Cost cost);

private:
    static constexpr std::size_t TEXT_OVERHEAD = 64;

    void spend(std::size_t size);
    void reach(int depth);

    std::size_t mSize = 0;
    int mDepth = 0;
    int mDeepest = 0;
};

/// The arrays and objects of one document, which later places may name by their position.
class ReferenceTable {
public:
    explicit ReferenceTable(ReadBudget& budget) : mBudget(budget) {}

    /// Gives the next position to the value that `readContent` returns.
    template <class Read>
    Value add(Read readContent) {
        const std::size_t position = mEntries.size();
        mEntries.emplace_back();
        const ReadBudget::Level level(mBudget);
        Value value = readContent();
        mEntries[position] = Entry{value, level.cost()};
        return value;
    }

    /// Throws a `DataError` for an unknown position, and for a value that would contain itself.
    Value get(std::size_t position);

private:
    struct Entry {
        Value value;
        ReadBudget::Cost cost;
    };

    ReadBudget& mBudget;
    std::vector<std::optional<Entry>> mEntries;
};

}  // namespace platform
