/*
 * Builds a round from a package, with random puzzles or with those named in a match's game data.
 * Both ways load the package's content files first and build afterwards, and a failure to find or
 * read the data reaches the callback as an empty round.
 */
#include "game/scene/round.h"

#include "framework/assets/assets_manager.h"
#include "framework/utils/log.h"
#include "game/config/config.h"
#include "game/scene/package_contents.h"
#include "game/scene/round_builder.h"
#include "platform/data/json.h"

namespace ol {
namespace {

std::vector<ContentFile> readContents(const Package& pack) {
    std::vector<ContentFile> contents;
    contents.reserve(pack.contents.size());
    for (const ContentEntry& entry : pack.contents) contents.push_back(readContent(entry));
    return contents;
}

std::optional<Round> buildRound(const Package& pack, const std::optional<GameData>& named) {
    try {
        // Reading stays inside the try, so a missing or damaged file ends as a log entry and an
        // empty round. Exceptions other than DataError pass through.
        RoundBuilder builder(pack, readContents(pack));
        if (named) {
            builder.addNamedPuzzles(*named);
        } else {
            builder.addRandomPuzzles();
        }
        return builder.finish();
    } catch (const DataError& error) {
        Log::l("ol.scene::Round", pack.id, error.what());
        return std::nullopt;
    }
}

void loadPuzzle(const Owner& owner, const PackagePtr& pack, std::optional<GameData> named,
                RoundCallback callback) {
    // The package and the names are captured by value, as the files may arrive after this call has
    // returned.
    AssetsManager::preload(owner, contentResources(*pack),
                           [pack, named = std::move(named), callback = std::move(callback)] {
                               callback(buildRound(*pack, named));
                           });
}

}  // namespace

void drawRound(const Owner& owner, const PackagePtr& pack, RoundCallback callback) {
    loadPuzzle(owner, pack, std::nullopt, std::move(callback));
}

void loadRound(const Owner& owner, const std::string& gameData, RoundCallback callback) {
    const std::optional<GameData> named = fromJson<GameData>(gameData);
    const PackagePtr pack = named ? Config::findPackage(named->id) : nullptr;
    // Unreadable game data and an unknown package are answered at once, before this call returns.
    if (!pack) return callback(std::nullopt);
    loadPuzzle(owner, pack, named, std::move(callback));
}

}  // namespace ol
