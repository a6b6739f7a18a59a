#pragma once

#include "game/scene/game.h"
#include "game/scene/match_data.h"
#include "game/ui/play_message.h"
#include "game/ui/player_score.h"
#include "game/ui/power_up_button.h"
#include "game/ui/step_icon.h"

namespace ol {

/// One round of a match: a countdown, and then its puzzles, called steps, each against its own clock. It
/// takes `MatchPlayData`, and hands the results to the application.
class MultiGame : public Game {
public:
    using Game::Game;

    void layout(bool animated = false) override;

protected:
    void initResources() override;
    void createChildren() override;
    void handleShowAnimationComplete() override;
    void handleBoardUpdate(Board& board) override;
    void handleButtonTrigger(const Event<>& press) override;

private:
    void createTopBar();
    void layOutBottomBar();
    void showCounters(bool shown);

    void countDown(int digit);
    void next();
    void loadBoard();
    void start();
    void finish(bool solved);
    PlayMessage::Content stepMessage(bool solved, int score) const;
    void end();
    bool isLastStep() const { return mCurrentStep >= std::ssize(mTables); }

    void startTimer();
    void pauseTimer();
    void handleTimer();

    void useDoubleScore();
    void useHint();
    void consume(PowerUpButton& button, const std::string& id);

    MatchPtr mMatch;
    PlayerPtr mPlayer1;
    PlayerPtr mPlayer2;
    std::vector<TablePtr> mTables;

    /// The number of steps begun.
    int mCurrentStep = 0;
    /// The board is live and the clock runs.
    bool mPlaying = false;
    /// Of the steps that have ended.
    MatchResults mResults;

    TimerId mTimer = TimerId::None;
    Milliseconds mLastTimestamp{};
    /// The step's limit, and what it has used as of the last tick, in milliseconds.
    double mCurrentTotalTime = 0;
    double mCurrentTime = 0;

    /// Double Score is armed for this step, and has been used in this round.
    bool mIsDoubleScore = false;
    bool mDoubleScoreUsed = false;

    std::vector<std::shared_ptr<StepIcon>> mStepIcon;
    std::shared_ptr<StepIcon> mCurrentStepIcon;
    std::shared_ptr<CustomButton> mTextButton;
    /// Double Score, and Hints.
    std::shared_ptr<PowerUpButton> mBooster1Button;
    std::shared_ptr<PowerUpButton> mBooster2Button;
    std::shared_ptr<PlayerScore> mPlayer1Score;
    std::shared_ptr<PlayerScore> mPlayer2Score;
    std::shared_ptr<PlayMessage> mPlayMessage;
};

}  // namespace ol
