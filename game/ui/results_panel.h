#pragma once

#include "framework/vo/match.h"
#include "framework/vo/round.h"
#include "game/ui/custom_button.h"
#include "game/ui/player_score.h"

namespace ol {

/// One round of a match, with the two players side by side. Add it at a scene's origin, then `show` it once.
class ResultsPanel : public BasicSprite {
public:
    /// With its Continue button the panel shows the last finished round; without, the one just played.
    explicit ResultsPanel(bool hasButton = true) : mHasButton(hasButton) {}

    /// `player1` is the logged-in player. Without the button, their own pending results are taken out of
    /// `match`, so that no lobby shows them again. `callback` is called once at most, by the button.
    void show(VO_Match& match, const PlayerPtr& player1, const PlayerPtr& player2, bool isHost,
              Callback callback = {});

protected:
    void init() override;

private:
    void showRound(const MatchResults& own, const std::optional<MatchResults>& other);
    void handleContinue();

    bool mHasButton;
    Callback mCallback;
    std::shared_ptr<PlayerScore> mPlayer1Score;
    std::shared_ptr<PlayerScore> mPlayer2Score;
    std::shared_ptr<CustomButton> mContinueButton;
};

}  // namespace ol
