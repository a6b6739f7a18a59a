#pragma once

#include "game/ui/player_score.h"

namespace ol {

/// A time in milliseconds, as seconds with two decimals.
std::string formatSeconds(double milliseconds);

/// The row of one game of a round: its number in the middle, and how each player did at their side.
class ResultIcon : public BasicSprite {
public:
    /// The time of a player who has yet to play.
    static constexpr double NOT_PLAYED = -1;

    /// The times are in milliseconds, 0 where the time ran out; the flags tell who used Double Score.
    ResultIcon(int step, double time1, double time2, bool power1, bool power2)
        : mStep(step), mTime1(time1), mTime2(time2), mPower1(power1), mPower2(power2) {}

protected:
    void init() override;

private:
    void addOutcome(PlayerSide side, double time);
    void addDoubleScoreMark(PlayerSide side);

    int mStep;
    double mTime1;
    double mTime2;
    bool mPower1;
    bool mPower2;
};

}  // namespace ol
