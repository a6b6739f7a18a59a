#pragma once

#include "game/engine/content_file.h"
#include "game/scene/round.h"

namespace ol {

/// Puts a round together from a package and its content files. Whatever fails throws a `DataError`.
class RoundBuilder {
public:
    /// `contents` are those of `pack`, in its order.
    RoundBuilder(const Package& pack, std::vector<ContentFile> contents);

    void addRandomPuzzles();
    void addNamedPuzzles(const GameData& named);
    Round finish();

private:
    int contentCount() const { return static_cast<int>(mContents.size()); }
    bool isFull() const { return std::ssize(mRound.tables) >= mPack.count; }
    void add(int content, int puzzle);

    const Package& mPack;
    std::vector<ContentFile> mContents;
    Round mRound;
};

}  // namespace ol
