#pragma once

#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/workers.h"

namespace platform {

enum class TimerId : std::uint64_t { None };

/// Work that goes on outside the loop, such as a transfer, and is looked after once in every turn.
class EventSource : public Owner {
public:
    /// Delivers whatever has happened since the last turn, without blocking.
    virtual void poll() = 0;
    /// Whether something is under way that a later `poll` will report.
    virtual bool busy() const = 0;
};

/// Runs the timers, posted calls and outside events of the one thread that the game lives on.
/// The host calls `turn` over and over; a turn with nothing to do allocates nothing.
class EventLoop {
public:
    explicit EventLoop(const Clock& clock);
    ~EventLoop();

    const Clock& clock() const { return mClock; }

    /// Calls `callback` after `delay`, at the earliest in the next turn; with `repeats`, again and again.
    TimerId schedule(const Owner& owner, Milliseconds delay, bool repeats, Callback callback);
    void cancel(TimerId timer);

    /// Runs `work` on another thread and then `done` on this one. `work` must touch nothing but what it
    /// has captured by value, and must not throw.
    void runInBackground(const Owner& owner, Callback work, Callback done);
    /// The threads that background work runs on, for work that its caller waits for itself.
    Workers& workers() { return mWorkers; }

    /// Polls `source` for as long as it lives.
    void addSource(EventSource& source);

    /// Keeps `object` in memory until the turn ends, for code of it that may still be on the stack.
    void holdUntilTurnEnds(std::shared_ptr<const void> object);

    /// Hands the loop to the calling thread, which from now on is the only one that may turn it. It starts
    /// with the thread that made it.
    void moveToThisThread();
    /// Throws a `std::logic_error` on any thread but the loop's own.
    void turn();

    /// Whether background work or a source has something under way.
    bool busy() const;
    /// How long the host may sleep before the next timer is due; nothing when there is none.
    std::optional<Microseconds> timeToNextTimer() const;

    /// Forgets all pending work, after waiting for what runs in the background.
    void clear();

private:
    struct Timer;
    struct Job;
    struct Source;

    void runDueTimers();
    void finishJobs();
    void pollSources();
    void releaseHeldObjects();

    /// First, so that it outlasts every job.
    Workers mWorkers;
    const Clock& mClock;
    std::thread::id mThread = std::this_thread::get_id();
    std::uint64_t mLastTimerId = 0;
    std::vector<std::shared_ptr<Timer>> mTimers;
    std::vector<Job> mJobs;
    std::vector<Source> mSources;
    std::vector<std::shared_ptr<const void>> mHeld;
};

}  // namespace platform
