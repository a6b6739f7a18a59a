/*
 * Plays the single-player part of the game by its buttons, from the login scene through the
 * package list and the level grid to a solved puzzle. Each step that opens a scene taps and then
 * waits for that scene by name, so the steps have to be called in the order of the scenes.
 * `finishLevels` touches no scene and writes results straight into the stored properties.
 */
#include "tests/support/game/arcade_steps.h"

#include "game/config/game_groups.h"
#include "game/config/scene_names.h"
#include "game/scene/arcade_data.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "platform/controls/list_base.h"
#include "tests/support/board/board_stage.h"

namespace test {
namespace {

constexpr int MOST_WHEEL_TURNS = 100;

void arriveAt(TestGame& game, const std::string& scene) {
    // The error names the scene that shows instead, which tells a wrong turn from a tap without
    // effect.
    if (!game.waitForScene(scene))
        throw std::runtime_error("Expected " + scene + ", not " + game.sceneName());
    game.wait(100ms);
}

}  // namespace

std::shared_ptr<GeneralButton> buttonOfType(const TestGame& game, std::string_view type) {
    return game.find<GeneralButton>([&](GeneralButton& button) { return button.type() == type; });
}

void tapButton(TestGame& game, std::string_view type) {
    game.tap(buttonOfType(game, type));
}

void enterArcade(TestGame& game) {
    tapButton(game, "red");
    arriveAt(game, SceneName::MAIN_SINGLE_ONLY);
}

// Looks before it turns, so a row already in view costs no turn. The wheel turns one way only, and
// after 100 turns of half a second each the search gives up and throws.
std::shared_ptr<Button> findPackageButton(TestGame& game, const std::string& id) {
    const Rect view = game.find<ListBase>()->stageBounds();
    for (int turn = 0; turn < MOST_WHEEL_TURNS; ++turn) {
        const auto button = game.find<GeneralButton>([&](GeneralButton& candidate) {
            // The cast gives null for a button whose parent is no package row, which rules out the
            // other buttons of the scene. The centre has to lie within the list's bounds, since a
            // tap on a row scrolled out of them would miss it.
            const auto* row = dynamic_cast<PuzzlePackageRenderer*>(candidate.parent());
            return row && row->data()->id() == id && view.contains(candidate.stageBounds().center());
        });
        if (button) return button;
        game.wheel(view.center(), {0, 1});
        game.wait(500ms);
    }
    throw std::runtime_error("The list has no row for " + id);
}

void openPackage(TestGame& game, const std::string& id) {
    game.tap(findPackageButton(game, id));
    arriveAt(game, levelGridScene());
}

std::shared_ptr<LevelButton> levelButton(const TestGame& game, int slot) {
    return game.find<LevelButton>([&](LevelButton& button) { return button.index() == slot; });
}

void openLevel(TestGame& game, int slot) {
    game.tap(levelButton(game, slot));
    arriveAt(game, SceneName::GAME_SINGLE);
}

// The reference does not keep the board alive, so it is good only for as long as the scene holds
// its board.
Board& boardOf(const TestGame& game) {
    if (const auto board = game.find<Board>()) return *board;
    throw std::runtime_error("No board shows in " + game.sceneName());
}

void solvePuzzle(TestGame& game) {
    solve(game, boardOf(game));
    game.wait(1s);
}

void finishLevels(const std::string& id, int count) {
    CoreApplication::changeProperties(SINGLE_GAME_LEVEL_GROUP, [&](ResultsByPackage& results) {
        for (int level = 0; level < count; ++level) {
            // The key is the content and the slot within it. If a content held 30 puzzles, level
            // 31 would be stored as "1_1".
            const auto [content, slot] = std::div(level, PUZZLES_PER_CONTENT);
            // Levels 2, 5, 8 and so on take 8 moves for 7 flows, and the others take 7, one for
            // each flow.
            const int moves = level % 3 == 2 ? 8 : 7;
            results[id][std::to_string(content) + "_" + std::to_string(slot)] = {
                .moveCount = moves, .totalFlow = 7, .bestMoveCount = moves, .finish = true};
        }
    });
}

}  // namespace test
