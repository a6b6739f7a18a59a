/*
 * Plays an online round from the lobby's package list to its results. `awaitStep` waits for a
 * running board, `solveSteps` repeats that until no step is open, and `playRound` goes on to the
 * game-over scene. The other functions read what the lobby or the round shows, such as packages,
 * power-ups and scores. Waits that fail throw through `require`, with the game's log.
 */
#include "tests/support/game/match_steps.h"

#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/player_score.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "game/ui/step_icon.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/game/online_steps.h"

namespace test {
namespace {

/// Longer than any result view takes to come to rest.
constexpr Milliseconds ENTRANCE_TIME = 3100ms;

}  // namespace

std::vector<PackagePtr> offeredPackages(const TestGame& game) {
    std::vector<PackagePtr> offers;
    for (const auto& row : game.findAll<PuzzlePackageRenderer>()) offers.push_back(row->data()->package());
    return offers;
}

PackagePtr pickPackage(TestGame& game, std::size_t position) {
    game.wait(100ms);
    // `at` throws when the list has fewer rows than `position` asks for.
    const auto row = game.findAll<PuzzlePackageRenderer>().at(position);
    // The package is read before the tap, which may take the row off the stage.
    const PackagePtr pack = row->data()->package();
    game.tap(game.find<GeneralButton>([&](GeneralButton& button) { return button.parent() == row.get(); }));
    return pack;
}

Board& awaitStep(TestGame& game) {
    // A board that is there but not yet started does not count, as it would take no strokes.
    const auto live = [&] { return game.find<Board>([](Board& board) { return board.started(); }); };
    require(game, game.waitUntil([&] { return live() != nullptr; }), "a running step");
    return *live();
}

std::vector<Value> solveSteps(TestGame& game, Milliseconds thinking) {
    std::vector<Value> puzzles;
    do {
        const Board& board = awaitStep(game);
        // The puzzle is noted before it is solved, while its board is sure to be the current one.
        puzzles.push_back(board.table()->getRawData());
        game.wait(thinking);
        solve(game, board);
    } while (game.find<StepIcon>([](StepIcon& tile) { return tile.time == 0; }));
    return puzzles;
}

std::vector<Value> playRound(TestGame& game, Milliseconds thinking) {
    std::vector<Value> puzzles = solveSteps(game, thinking);
    reach(game, SceneName::GAMEOVER_MULTI);
    game.wait(500ms);
    return puzzles;
}

void passResults(TestGame& game) {
    game.wait(ENTRANCE_TIME);
    game.tap(Language::CONTINUE);
}

// Goes through the children of the panel that holds the "text" button, so that a power-up counts
// even when it has faded out. The enum's values are positions among those children: 0 for
// `DOUBLE_SCORE` and 1 for `HINTS`.
std::shared_ptr<PowerUpButton> booster(const TestGame& game, Booster which) {
    const auto toggle =
        game.find<GeneralButton>([](GeneralButton& button) { return button.type() == "text"; });
    std::vector<std::shared_ptr<PowerUpButton>> buttons;
    for (const DisplayObjectPtr& child : toggle->parent()->children()) {
        if (auto button = std::dynamic_pointer_cast<PowerUpButton>(child)) buttons.push_back(button);
    }
    return buttons.at(which);
}

std::vector<std::string> scores(const TestGame& game) {
    std::vector<std::string> texts;
    for (const auto& card : game.findAll<PlayerScore>()) texts.push_back(card->score().text());
    return texts;
}

}  // namespace test
