#pragma once

#include "framework/core/scene_data.h"
#include "game/engine/content_file.h"
#include "game/engine/package.h"
#include "platform/runtime/owner.h"

namespace ol {

class SingleResults;

struct PackageListData : SceneData {
    /// How far the list is scrolled.
    double position = 0;
};

/// Where a puzzle stands in its package.
struct LevelPlace {
    /// The position of its content, which is also its page of the level grid.
    int packIndex = 0;
    int puzzleIndex = 0;

    bool operator==(const LevelPlace&) const = default;
};

/// A visit to one package. The level grid and the puzzle scene hand the same object to and fro, so the grid
/// opens at the page of the last puzzle, by whichever way the player comes back.
struct PackageVisit : SceneData {
    PackagePtr pack;
    /// The scroll position of the package list, for the way back.
    double position = 0;
    /// The contents of `pack`, once the level grid has read them.
    std::vector<ContentFile> packages;
    /// The puzzle that was opened last.
    LevelPlace place;
    TablePtr table;

    /// Nothing beyond the ends of the package.
    std::optional<LevelPlace> before(LevelPlace level) const;
    std::optional<LevelPlace> after(LevelPlace level) const;

    /// The first few puzzles are always open, and every other once the one before it is finished.
    bool isOpen(LevelPlace level, const SingleResults& results) const;

    /// Makes `level` the current puzzle. For a damaged one it opens the message box instead, and fails.
    bool moveTo(LevelPlace level);

    int levelNumber() const { return pack->levelNumber(place.packIndex, place.puzzleIndex); }
    /// In the current language, as is `title`.
    std::string contentName(int packIndex) const;
    /// The current content's name, above the level's number.
    std::string title() const;

    /// The data for the way back to the package list.
    SceneDataPtr packageListData() const;
};

/// The names of these two scenes differ until the player has been to the online hub.
const char* packageListScene();
const char* levelGridScene();

/// Tells the player that a package's puzzles cannot be read, and the log why.
void reportDamagedContent(const DataError& error, Callback closed = {});

}  // namespace ol
