#pragma once

#include <optional>

#include "game/config/puzzle_result.h"

namespace ol {

/// The stored single-player results of one package. Every write goes to the device and into the offline
/// ledger at once, and every read sees what a synchronisation has brought in the meantime.
class SingleResults {
public:
    explicit SingleResults(std::string packageId) : mPackageId(std::move(packageId)) {}

    /// Nothing for a puzzle that was never opened.
    std::optional<PuzzleResult> find(int packIndex, int puzzleIndex) const;
    bool isFinished(int packIndex, int puzzleIndex) const;

    /// Stores an empty record for a puzzle that has none.
    void markOpened(int packIndex, int puzzleIndex) const;
    /// Takes the five counters of a solved board, and answers the record as stored: finished, and with the
    /// best counts of this and every earlier completion.
    PuzzleResult recordCompletion(int packIndex, int puzzleIndex, PuzzleResult counters) const;

    /// Sends all of the package's results to the server; does nothing unless the game is online.
    void upload() const;

private:
    void store(int packIndex, int puzzleIndex, const PuzzleResult& result) const;

    std::string mPackageId;
};

}  // namespace ol
