/*
 * Keeps one package's puzzle results in two places, the device's property group and the offline
 * ledger. Reads look the package up in the property group each time, and nothing is cached here.
 * Writes pass through one private method that updates the ledger and then the group. The upload
 * sends the package's whole result map as one JSON text, not a single puzzle.
 */
#include "game/config/single_results.h"

#include <algorithm>

#include "framework/app/online_game_application.h"
#include "framework/services/account_service.h"
#include "game/config/game_groups.h"
#include "platform/data/json.h"

namespace ol {

namespace {

using Online = OnlineGameApplication;

// Pack 2, puzzle 7 gives "2_7". The separator keeps pack 1, puzzle 12 apart from pack 11, puzzle
// 2.
std::string puzzleKey(int packIndex, int puzzleIndex) {
    return std::to_string(packIndex) + "_" + std::to_string(puzzleIndex);
}

// A package without stored results yields a shared empty map, so callers can search or serialise
// it without a null check.
const PackageResults& resultsOf(const std::string& packageId) {
    static const PackageResults NONE;
    const PackageResults* results = CoreApplication::getProperty(packageId, SINGLE_GAME_LEVEL_GROUP);
    return results ? *results : NONE;
}

}  // namespace

std::optional<PuzzleResult> SingleResults::find(int packIndex, int puzzleIndex) const {
    const PackageResults& results = resultsOf(mPackageId);
    const auto found = results.find(puzzleKey(packIndex, puzzleIndex));
    if (found == results.end()) return std::nullopt;
    return found->second;
}

bool SingleResults::isFinished(int packIndex, int puzzleIndex) const {
    return find(packIndex, puzzleIndex).value_or(PuzzleResult()).finish;
}

void SingleResults::markOpened(int packIndex, int puzzleIndex) const {
    // An existing record is left alone, since an empty one written over it would wipe the finished
    // flag and the best counts.
    if (!find(packIndex, puzzleIndex)) store(packIndex, puzzleIndex, {});
}

PuzzleResult SingleResults::recordCompletion(int packIndex, int puzzleIndex, PuzzleResult counters) const {
    const PuzzleResult earlier = find(packIndex, puzzleIndex).value_or(PuzzleResult());
    counters.finish = true;
    // With an earlier best of 12 moves and 15 now, 12 stays the best; without an earlier best, 15
    // is taken as it is.
    counters.bestMoveCount =
        earlier.hasBest() ? std::min(earlier.bestMoveCount, counters.moveCount) : counters.moveCount;
    counters.bestFillCount = std::max(earlier.bestFillCount, counters.fillCount);
    store(packIndex, puzzleIndex, counters);
    return counters;
}

void SingleResults::upload() const {
    if (!Online::isOnline()) return;
    AccountService::updateData(Online::GAME_ID, Online::account->idx,
                               {{mPackageId, toJson(toValue(resultsOf(mPackageId)))}});
}

void SingleResults::store(int packIndex, int puzzleIndex, const PuzzleResult& result) const {
    const std::string key = puzzleKey(packIndex, puzzleIndex);
    // The ledger's entry goes first, so that a kill between the two leaves the result for the next login.
    Online::changeLedger([&](OfflineLedger& ledger) {
        if (!ledger.level) ledger.level.emplace();
        (*ledger.level)[mPackageId][key] = toJson(toValue(result));
    });
    CoreApplication::changeProperties(SINGLE_GAME_LEVEL_GROUP,
                                      [&](ResultsByPackage& results) { results[mPackageId][key] = result; });
}

}  // namespace ol
