#pragma once

#include "framework/vo/round.h"
#include "game/engine/package.h"
#include "game/engine/table.h"
#include "platform/runtime/owner.h"

namespace ol {

/// The puzzles of one round of a match, ready to be played. There is at least one.
struct Round {
    /// Names the puzzles to the opponent. Its time limits are those of this device's package list.
    GameData record;
    /// In play order.
    std::vector<TablePtr> tables;
};

/// Gets nothing when the round cannot be played here. It is not called once its owner is gone.
using RoundCallback = std::function<void(const std::optional<Round>&)>;

/// Draws the package's `count` different puzzles, or as many as it has.
void drawRound(const Owner& owner, const PackagePtr& pack, RoundCallback callback);

/// Loads the puzzles that a match's `game_data` names, up to the package's `count`. The opponent wrote that
/// text: it may be unreadable, or name a package or a puzzle that this device does not have.
void loadRound(const Owner& owner, const std::string& gameData, RoundCallback callback);

}  // namespace ol
