#pragma once

#include <optional>

#include "platform/runtime/runtime.h"
#include "tests/support/runtime/temp_folder.h"

/// Tests speak the platform's names as their own.
namespace test {

using namespace platform;

/// A run on virtual time, with the debug output captured. Time passes only in `wait` and `waitUntil`,
/// and stands still while real work, such as a transfer over loopback, is under way.
class TestRun {
public:
    /// An empty asset folder means the built assets, and an empty data folder a fresh one.
    explicit TestRun(RuntimeSettings settings = {});
    virtual ~TestRun();

    Runtime& runtime() { return *mRuntime; }

    void wait(Milliseconds time);
    /// Waits until `condition` holds, and tells whether it did within `limit`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Milliseconds limit = 30s);
    /// Moves the clock at once, as after a stall or a sleep of the device.
    void skip(Milliseconds time) { mClock.advance(time); }
    /// Runs everything that is due now or under way, without moving the clock.
    void settle();

    /// Every line traced so far.
    const std::string& log() const { return mLog; }

    /// Switch this off to let time pass while a peer stays silent.
    bool waitsForTransfers = true;

protected:
    /// Runs once in every step of a wait, after the loop's turn.
    virtual void frame() {}

private:
    void step(Microseconds time);

    /// Made only when no data folder is given, so that a run in a process that is killed leaves nothing.
    std::optional<TempFolder> mFreshFolder;
    VirtualClock mClock;
    std::string mLog;
    std::unique_ptr<Runtime> mRuntime;
};

}  // namespace test
