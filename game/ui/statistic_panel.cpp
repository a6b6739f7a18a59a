/*
 * Shows a countdown that is worked out anew from the run time on each tick, so missed ticks do not
 * make it drift. The starting point lies in a `CountBase` shared by the whole run, not in the
 * panel. `start` sets that base and `restart` joins the animation clock; `stop` leaves the clock
 * again and shows the offline text.
 */
#include "game/ui/statistic_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/language.h"
#include "platform/display/animation_clock.h"
#include "platform/runtime/runtime.h"

namespace ol {
namespace {

constexpr double TITLE_TOP = 3;
constexpr double TITLE_HEIGHT = 15;
constexpr double TITLE_SIZE = 8;
constexpr double COUNT_TOP = 13;
constexpr double COUNT_HEIGHT = 30;
constexpr double COUNT_SIZE = 15;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

struct CountBase {
    /// The seconds that were left at the run time `timer`.
    int baseTime = 0;
    Milliseconds timer{};
};

}  // namespace

void StatisticPanel::start(int time) {
    CountBase& base = perRun<CountBase>();
    time = std::max(time, 0);
    // A count of 100 begun at 10 seconds of run time shows 70 at 40 seconds, even if `start(100)`
    // is called again then. `start(90)` would begin afresh at 90.
    if (base.baseTime == 0 || base.baseTime != time) base = {time, runTime()};
    restart();
}

void StatisticPanel::restart() {
    setOnline(true);
    showTimeLeft();
    animationClock().add(*this);
}

void StatisticPanel::stop() {
    // If the panel stayed on the clock, the next tick would write the count over the offline text.
    animationClock().remove(*this);
    setOnline(false);
}

void StatisticPanel::update() {
    mTitleText->setText(Language::TOURNAMENT_SUBTITLE);
    // A running count is only digits, so it needs no new text.
    if (!mShownTime) mCountText->setText(Language::OFFLINE);
}

void StatisticPanel::setTime(int time) {
    time = std::max(time, 0);
    // The clock ticks far more often than the seconds change, so the text is rebuilt only for a
    // new value.
    if (std::exchange(mShownTime, time) == time) return;
    // For example, 93784 seconds give "01 : 02 : 03 : 04 ".
    mCountText->setText(fmt::format("{:02} : {:02} : {:02} : {:02} ", time / DAY, time % DAY / HOUR,
                                    time % HOUR / MINUTE, time % MINUTE));
}

void StatisticPanel::setOnline(bool online) {
    mTitleText->visible = online;
    if (online) return;
    mShownTime.reset();
    mCountText->setText(Language::OFFLINE);
}

void StatisticPanel::advanceTime(double /*seconds*/) {
    showTimeLeft();
}

void StatisticPanel::init() {
    touchable = false;
    addStrip(*this, stageWidth());
    mTitleText = addLabel(*this, stageWidth(), points(TITLE_HEIGHT), Language::TOURNAMENT_SUBTITLE,
                          TITLE_SIZE, Palette::GREY);
    mTitleText->y = points(TITLE_TOP);
    mCountText = addLabel(*this, stageWidth(), points(COUNT_HEIGHT), "", COUNT_SIZE);
    mCountText->y = points(COUNT_TOP);
    addStrip(*this, stageWidth())->y = mCountText->bottom();
    setOnline(false);
}

void StatisticPanel::showTimeLeft() {
    const CountBase& base = perRun<CountBase>();
    // Parts of a second are dropped: 2.9 seconds into a count of 100 it shows 98. Once the count
    // has run out the result is negative, and `setTime` turns it into 0.
    setTime(base.baseTime - static_cast<int>((runTime() - base.timer) / 1s));
}

}  // namespace ol
