/*
 * Reads elapsed time from the steady clock, so that setting the device's calendar clock does not
 * disturb it.
 */
#include "platform/runtime/clock.h"

namespace platform {

using std::chrono::duration_cast;

Microseconds SystemClock::elapsed() const {
    return duration_cast<Microseconds>(std::chrono::steady_clock::now() - mStart);
}

Milliseconds SystemClock::sinceEpoch() const {
    return duration_cast<Milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

Milliseconds VirtualClock::sinceEpoch() const {
    // Cut to whole milliseconds: 1999 microseconds add 1 ms.
    return mStart + duration_cast<Milliseconds>(mElapsed);
}

}  // namespace platform
