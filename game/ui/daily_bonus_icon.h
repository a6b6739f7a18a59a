#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/ol.h"

namespace ol {

/// One day of the daily bonus: the icon of its state, over its Rings and its number.
class DailyBonusIcon : public BasicSprite {
public:
    /// `Valid` and `NotValid` are today, with a bonus and without one.
    enum class Highlight { Waiting, Visited, NotValid, Valid };

    DailyBonusIcon(int day, int bonus, Highlight highlight)
        : mDay(day), mBonus(bonus), mHighlight(highlight) {}

protected:
    void init() override;

private:
    int mDay;
    int mBonus;
    Highlight mHighlight;
};

}  // namespace ol
