#pragma once

#include "game/config/single_results.h"
#include "game/scene/arcade_data.h"
#include "game/scene/game.h"
#include "game/ui/alert_game_complete.h"
#include "game/ui/power_up_button.h"

namespace ol {

/// Plays the puzzles of one package, one after another on the same board, and keeps their results. Its data
/// is a `PackageVisit` that stands at a puzzle.
class SingleGame : public Game {
public:
    using Game::Game;

    void layout(bool animated = false) override;
    void update(const SceneUpdate* data = nullptr) override;
    void show() override;
    void hide() override;

protected:
    void initResources() override;
    void createChildren() override;
    void handleShowAnimationComplete() override;
    void handleBoardUpdate(Board& board) override;
    void handleButtonTrigger(const Event<>& press) override;

private:
    PackageVisit& visit() { return dataAs<PackageVisit>(); }
    SingleResults results() { return SingleResults(visit().pack->id); }
    /// Of the current puzzle; empty until it has been completed.
    PuzzleResult record();

    std::shared_ptr<CustomButton> addButton(Sprite& bar, const std::string& type);
    void layOutTopBar();
    void layOutBottomBar();

    void enterPuzzle();
    void showRecord();
    void startPuzzle();
    void completePuzzle();
    /// Beyond the ends of the package lies the package list.
    void moveToPuzzle(std::optional<LevelPlace> level);
    void useHint();

    void handleChoice(AlertGameComplete::Choice choice);
    void replay();
    void logInWithFacebook();
    void leaveForLevelGrid();

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<CustomButton> mPrevButton;
    std::shared_ptr<CustomButton> mHelpButton;
    std::shared_ptr<CustomButton> mNextButton;
    std::shared_ptr<CustomButton> mResetButton;
    std::shared_ptr<CustomButton> mTextButton;
    std::shared_ptr<PowerUpButton> mHintsButton;
    std::shared_ptr<TextField> mBestInfoTitleText;
    std::shared_ptr<TextField> mBestInfoText;
    /// The puzzle had never been completed when it was shown.
    bool mNewGame = false;
};

}  // namespace ol
