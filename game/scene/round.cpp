#include "game/scene/round.h"

#include <set>

#include "framework/assets/assets_manager.h"
#include "framework/utils/log.h"
#include "game/config/config.h"
#include "game/scene/package_contents.h"
#include "platform/data/json.h"
#include "platform/runtime/runtime.h"

namespace ol {
namespace {

/// Puts a round together from a package whose files are loaded. Whatever fails throws a `DataError`.
class RoundBuilder {
public:
    explicit RoundBuilder(const Package& pack) : mPack(pack), mRound{.record = {.id = pack.id}} {
        for (const ContentEntry& entry : pack.contents) mContents.push_back(readContent(entry));
    }

    void addRandomPuzzles() {
        std::set<std::string_view> unused;
        for (const ContentFile& content : mContents)
            unused.insert(content.index.begin(), content.index.end());

        while (!isFull() && !unused.empty()) {
            const int content = rng().below(contentCount());
            const int puzzle = rng().below(mContents[content].puzzleCount());
            if (unused.erase(mContents[content].index[puzzle]) > 0) add(content, puzzle);
        }
    }

    void addNamedPuzzles(const GameData& named) {
        if (named.index.size() != named.pindex.size()) throw DataError("The round's lists differ in length");
        for (std::size_t i = 0; i < named.index.size() && !isFull(); ++i)
            add(named.index[i], named.pindex[i]);
    }

    Round finish() {
        if (mRound.tables.empty()) throw DataError("The round has no puzzles");
        return std::move(mRound);
    }

private:
    int contentCount() const { return static_cast<int>(mContents.size()); }
    bool isFull() const { return std::ssize(mRound.tables) >= mPack.count; }

    void add(int content, int puzzle) {
        if (content < 0 || content >= contentCount()) throw DataError("The package has no such content");
        mRound.tables.push_back(mContents[content].createTable(puzzle));
        mRound.record.timeout.push_back(mPack.contents[content].timeout);
        mRound.record.index.push_back(content);
        mRound.record.pindex.push_back(puzzle);
    }

    const Package& mPack;
    std::vector<ContentFile> mContents;
    Round mRound;
};

std::optional<Round> buildRound(const Package& pack, const std::optional<GameData>& named) {
    try {
        RoundBuilder builder(pack);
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
    if (!pack) return callback(std::nullopt);
    loadPuzzle(owner, pack, named, std::move(callback));
}

}  // namespace ol
