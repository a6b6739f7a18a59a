/*
 * Moves through the puzzles of a package, treating its contents as one long row. `before` and
 * `after` step across the border between two contents, `isOpen` builds on `before`, and `moveTo`
 * loads a puzzle. The rest supplies titles, scene names and the message for unreadable content.
 */
#include "game/scene/arcade_data.h"

#include "framework/utils/log.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/config/single_results.h"
#include "game/ui/alert.h"

namespace ol {
namespace {

constexpr int ALWAYS_OPEN_LEVELS = 4;

}  // namespace

std::optional<LevelPlace> PackageVisit::before(LevelPlace level) const {
    const auto [content, puzzle] = level;
    if (puzzle > 0) return LevelPlace{content, puzzle - 1};
    // Steps back to the last puzzle of the content before: if content 0 has 30 puzzles, {1, 0}
    // leads to {0, 29}.
    if (content > 0) return LevelPlace{content - 1, packages[content - 1].puzzleCount() - 1};
    return std::nullopt;
}

std::optional<LevelPlace> PackageVisit::after(LevelPlace level) const {
    const auto [content, puzzle] = level;
    if (puzzle + 1 < packages[content].puzzleCount()) return LevelPlace{content, puzzle + 1};
    if (content + 1 < std::ssize(packages)) return LevelPlace{content + 1, 0};
    return std::nullopt;
}

bool PackageVisit::isOpen(LevelPlace level, const SingleResults& results) const {
    if (level.packIndex == 0 && level.puzzleIndex < ALWAYS_OPEN_LEVELS) return true;
    // `value` finds a place here, because the one puzzle with none before it, {0, 0}, was answered
    // above.
    const LevelPlace previous = before(level).value();
    return results.isFinished(previous.packIndex, previous.puzzleIndex);
}

bool PackageVisit::moveTo(LevelPlace level) {
    try {
        // `createTable` may throw, so `place` changes only after it succeeds; on failure the visit
        // keeps its former puzzle and table.
        table = packages[level.packIndex].createTable(level.puzzleIndex);
    } catch (const DataError& error) {
        reportDamagedContent(error);
        return false;
    }
    place = level;
    return true;
}

std::string PackageVisit::contentName(int packIndex) const {
    // The name comes from `pack`, not `packages`, so the index must mean the same content in both.
    return Language::getTitleName(pack->contents[packIndex].name);
}

std::string PackageVisit::title() const {
    return contentName(place.packIndex) + "\n" + Language::SINGLE_MAIN_LEVEL_NAME +
           std::to_string(levelNumber());
}

SceneDataPtr PackageVisit::packageListData() const {
    const auto list = std::make_shared<PackageListData>();
    list->position = position;
    return list;
}

const char* packageListScene() {
    return Config::STANDALONE ? SceneName::MAIN_SINGLE_ONLY : SceneName::MAIN_SINGLE;
}

const char* levelGridScene() {
    return Config::STANDALONE ? SceneName::LEVELSELECT_SINGLE_ONLY : SceneName::LEVELSELECT_SINGLE;
}

void reportDamagedContent(const DataError& error, Callback closed) {
    Log::l("ol.scene::PackageVisit", error.what());
    Alert::open(Language::OOPS, Language::ALERT_PLEASE_UPGRADE, Language::OK, std::move(closed));
}

}  // namespace ol
