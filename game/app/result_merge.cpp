/*
 * Combines the player's own puzzle results with those the server holds and works out which
 * packages to send back. Each stored package is parsed, its better results are copied into the
 * local map, and only then is the merged package compared with the server's. Both steps judge by
 * the best move count.
 */
#include "game/app/result_merge.h"

#include <algorithm>

#include "platform/data/json.h"

namespace ol {
namespace {

/// Nothing unless all of it is a map of result records.
std::optional<PackageResults> readResults(const VO_Data& stored) {
    const std::optional<Value::Members> members = fromJson<Value::Members>(stored.vdata);
    if (!members) return std::nullopt;
    // A conversion that yields fewer results than there were members fails as a whole: 3 members
    // and 2 results give nothing.
    std::optional<PackageResults> results = fromValue<PackageResults>(Value::object(*members));
    return results && results->size() == members->size() ? results : std::nullopt;
}

bool hasFewerMoves(const PuzzleResult& one, const PuzzleResult& other) {
    // A tie is not fewer, so equal results are neither copied nor uploaded.
    return one.hasBest() && other.hasBest() && one.bestMoveCount < other.bestMoveCount;
}

bool hasNewsFor(const PackageResults& local, const PackageResults& server) {
    return std::ranges::any_of(local, [&](const auto& entry) {
        const auto theirs = server.find(entry.first);
        return theirs == server.end() || hasFewerMoves(entry.second, theirs->second);
    });
}

void takeBetter(PackageResults& local, const PackageResults& server) {
    for (const auto& [key, theirs] : server) {
        // A puzzle missing locally starts as the server's record, so the comparison below leaves
        // it alone.
        PuzzleResult& ours = local.try_emplace(key, theirs).first->second;
        if (hasFewerMoves(theirs, ours) || (theirs.hasBest() && !ours.hasBest())) ours = theirs;
    }
}

}  // namespace

ResultsUpload mergeResults(ResultsByPackage& local, const std::optional<ServerResults>& server) {
    ResultsUpload upload;
    if (!server) {
        for (const auto& [packageId, ours] : local) upload[packageId] = toJson(toValue(ours));
        return upload;
    }
    for (const auto& [packageId, stored] : *server) {
        const std::optional<PackageResults> theirs = readResults(stored);
        // Unreadable text is skipped before `local[packageId]` could create an empty entry, and
        // nothing is uploaded over it.
        if (!theirs) continue;
        PackageResults& ours = local[packageId];
        takeBetter(ours, *theirs);
        // With 10 moves here and 12 there the package is uploaded; with 12 here and 10 there the
        // 10 has just been taken over, so that puzzle calls for no upload.
        if (hasNewsFor(ours, *theirs)) upload[packageId] = toJson(toValue(ours));
    }
    return upload;
}

}  // namespace ol
