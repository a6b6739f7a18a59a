#pragma once

#include <optional>

#include "framework/gpu/basic_sprite.h"
#include "game/ui/theme.h"

namespace ol {

/// The band that counts down to the end of the weekly tournament, or says that the game is offline.
/// The count outlives the panel: the next one goes on with it.
class StatisticPanel : public BasicSprite {
public:
    /// `time` is in seconds. The same value as last time continues that count, since it is the same news.
    void start(int time);
    void restart();
    void stop();
    /// Takes the texts of the current language.
    void update();

    /// Shows the seconds as days, hours, minutes and seconds; never less than none.
    void setTime(int time);
    void setOnline(bool online);

    void advanceTime(double seconds) override;

protected:
    void init() override;

private:
    void showTimeLeft();

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<TextField> mCountText;
    /// Nothing while the text is not a count.
    std::optional<int> mShownTime;
};

}  // namespace ol
