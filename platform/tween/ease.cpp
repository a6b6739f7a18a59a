#include "platform/tween/ease.h"

#include <array>

namespace platform::ease {

double linear(double t) {
    return t;
}

double quadOut(double t) {
    return t * (2 - t);
}

double backIn(double t) {
    constexpr double TEN_PERCENT_BACK = 1.70158;
    return t * t * ((TEN_PERCENT_BACK + 1) * t - TEN_PERCENT_BACK);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double bounceOut(double t) {
    // A fall from height 1 that lasts one unit of time, then three hops, each half as long as the last.
    constexpr std::array HOPS{1.0, 0.5, 0.25};
    constexpr double WHOLE_TIME = 2.75;
    double time = t * WHOLE_TIME;
    if (time < 1) return time * time;
    time -= 1;
    for (const double hop : HOPS) {
        if (time < hop) return 1 - time * (hop - time);
        time -= hop;
    }
    return 1;
}

}  // namespace platform::ease
