/*
 * Drives a `Runtime` on a virtual clock that moves a frame at a time. `wait` and `waitUntil` first
 * settle what is already due, then call `step`, which advances the clock, settles, runs `frame`
 * and settles again. Traced lines gather in `mLog` throughout.
 */
#include "tests/support/runtime/test_run.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/runtime/trace.h"
#include "tests/support/runtime/project_folders.h"

namespace test {

namespace {

constexpr Milliseconds FRAME_TIME = 16ms;
constexpr Milliseconds CALENDAR_START = 1'800'000'000s;
/// In real time; only a fault takes this long.
constexpr auto SETTLE_LIMIT = 60s;

}  // namespace

TestRun::TestRun(RuntimeSettings settings) : mClock(CALENDAR_START) {
    if (settings.assetFolder.empty()) settings.assetFolder = buildPath("assets");
    if (settings.dataFolder.empty()) settings.dataFolder = mFreshFolder.emplace().path();
    mRuntime = std::make_unique<Runtime>(mClock, std::move(settings));

    setTraceSink([this, echo = std::getenv("VANTREL_TRACE") != nullptr](std::string_view line) {
        mLog.append(line).push_back('\n');
        if (echo) std::fprintf(stderr, "%s\n", std::string(line).c_str());
    });
}

TestRun::~TestRun() {
    // The runtime goes first, so lines traced while it shuts down still reach the log; the sink
    // refers to this object and must not outlive it.
    mRuntime.reset();
    setTraceSink({});
}

void TestRun::wait(Milliseconds time) {
    settle();
    // The last step is cut short: 40 ms passes as 16, 16 and 8.
    for (; time > 0ms; time -= FRAME_TIME) step(std::min(time, FRAME_TIME));
}

bool TestRun::waitUntil(const std::function<bool()>& condition, Milliseconds limit) {
    settle();
    for (; limit > 0ms && !condition(); limit -= FRAME_TIME) step(FRAME_TIME);
    return condition();
}

void TestRun::settle() {
    EventLoop& loop = mRuntime->loop();
    const SystemClock realTime;
    // Turns go on while a timer is due now or, if the run waits for transfers, while the loop is
    // busy.
    for (loop.turn(); loop.timeToNextTimer() == 0us || (waitsForTransfers && loop.busy()); loop.turn()) {
        if (realTime.elapsed() > SETTLE_LIMIT)
            throw std::runtime_error("The event loop does not come to rest");
        // With no timer due, only a transfer is awaited, so the thread rests briefly instead of
        // spinning.
        if (loop.timeToNextTimer() != 0us) std::this_thread::sleep_for(100us);
    }
}

void TestRun::step(Microseconds time) {
    mClock.advance(time);
    settle();
    frame();
    settle();
}

}  // namespace test
