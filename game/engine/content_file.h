#pragma once

#include "game/engine/table.h"

namespace ol {

/// The puzzles of one content of a package. They stay level records until one is asked for, and copies
/// share those records.
struct ContentFile {
    /// The puzzle ids in level order.
    std::vector<std::string> index;
    /// The level record of every id.
    Value::Members pack;

    int puzzleCount() const { return static_cast<int>(index.size()); }
    /// A new table for a position in `index`. Throws a `DataError` when there is no such puzzle or its
    /// record is invalid.
    TablePtr createTable(int puzzleIndex) const;
};

/// Reads the compressed bytes of a ".pak" file. Throws a `DataError` when they are damaged, list no puzzle
/// or too many, or lack the record of one.
ContentFile readContentFile(ByteView stored);
Bytes writeContentFile(const ContentFile& content);

}  // namespace ol
