#pragma once

#include "game/scene/match_data.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/results_panel.h"

namespace ol {

/// The results of the round just played, and the ways on from there. It takes `GameOverData`.
class MultiGameOver : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    void layout(bool animated = false) override;
    void show() override;
    void hide() override;

protected:
    void createChildren() override;

private:
    enum class NextStatus { CreateNewGame, Next, Rematch };

    std::shared_ptr<CustomButton> addSmallButton(std::string_view type);
    void placeButtons();
    void chooseNextStep();
    const std::string& nextStepText() const;

    void showButtons();
    void sendChallenge();
    void handleContinue();
    void leaveFor(const std::string& scene, SceneDataPtr sceneData = nullptr);

    MatchPtr mMatch;
    NextStatus mNextStatus = NextStatus::CreateNewGame;
    /// Where Next or Rematch leads.
    MatchPtr mNextMatch;
    bool mChallengeSent = false;

    std::shared_ptr<ResultsPanel> mResultsPanel;
    std::shared_ptr<CustomButton> mContinueButton;
    std::shared_ptr<CustomButton> mMenuButton;
    std::shared_ptr<CustomButton> mMoreGameButton;
};

}  // namespace ol
