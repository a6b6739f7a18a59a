/*
 * Drives everything on the game's thread from `turn`: it polls the sources, finishes background
 * jobs, runs due timers and lastly frees held objects. Each timer, job and source carries a
 * `Lifetime`, checked just before its code is called, so whatever ends an owner also silences its
 * pending work. Callbacks may change the lists while they are being worked through, so entries are
 * copied or moved out before they are called.
 */
#include "platform/runtime/event_loop.h"

#include <algorithm>
#include <future>
#include <stdexcept>

namespace platform {

struct EventLoop::Timer {
    TimerId id;
    Lifetime owner;
    Microseconds due;
    std::optional<Microseconds> interval;
    Callback callback;
};

struct EventLoop::Job {
    Lifetime owner;
    std::future<void> work;
    Callback done;
};

struct EventLoop::Source {
    Lifetime lifetime;
    EventSource* source;
};

EventLoop::EventLoop(const Clock& clock) : mClock(clock) {}

EventLoop::~EventLoop() = default;

TimerId EventLoop::schedule(const Owner& owner, Milliseconds delay, bool repeats, Callback callback) {
    const TimerId id{++mLastTimerId};
    const auto interval = repeats ? std::optional<Microseconds>(delay) : std::nullopt;
    mTimers.push_back(
        std::make_shared<Timer>(Timer{id, owner, mClock.elapsed() + delay, interval, std::move(callback)}));
    return id;
}

void EventLoop::cancel(TimerId timer) {
    // The timer is only marked as dead, since `runDueTimers` may be holding it; a later turn
    // removes it.
    for (const auto& candidate : mTimers) {
        if (candidate->id == timer) candidate->owner = {};
    }
}

void EventLoop::runInBackground(const Owner& owner, Callback work, Callback done) {
    mJobs.push_back({owner, mWorkers.run(std::move(work)), std::move(done)});
}

void EventLoop::addSource(EventSource& source) {
    mSources.push_back({source, &source});
}

void EventLoop::holdUntilTurnEnds(std::shared_ptr<const void> object) {
    mHeld.push_back(std::move(object));
}

void EventLoop::moveToThisThread() {
    mThread = std::this_thread::get_id();
}

void EventLoop::turn() {
    if (std::this_thread::get_id() != mThread)
        throw std::logic_error("The event loop was turned on a thread not its own");
    pollSources();
    finishJobs();
    runDueTimers();
    releaseHeldObjects();
}

bool EventLoop::busy() const {
    // A dead source stays listed until the next poll, so its lifetime is checked before its
    // pointer is used.
    return !mJobs.empty() || std::any_of(mSources.begin(), mSources.end(), [](const Source& entry) {
        return entry.lifetime.alive() && entry.source->busy();
    });
}

std::optional<Microseconds> EventLoop::timeToNextTimer() const {
    std::optional<Microseconds> next;
    for (const auto& timer : mTimers) {
        if (timer->owner.alive() && (!next || timer->due < *next)) next = timer->due;
    }
    if (!next) return std::nullopt;
    // An overdue timer gives zero, not a negative time.
    return std::max(*next - mClock.elapsed(), Microseconds::zero());
}

void EventLoop::clear() {
    // What these hold may schedule or cancel from its destructor, so each is emptied before it is freed.
    while (!mJobs.empty() || !mTimers.empty() || !mHeld.empty()) {
        // Work already handed over runs to its end, but its `done` is dropped without a call.
        for (const Job& job : mJobs) job.work.wait();
        std::exchange(mJobs, {});
        std::exchange(mTimers, {});
        releaseHeldObjects();
    }
}

void EventLoop::runDueTimers() {
    const Microseconds now = mClock.elapsed();
    std::vector<std::shared_ptr<Timer>> due;
    // Keeps dead timers until the method returns, because freeing a callback may run destructors
    // that schedule or cancel while `mTimers` is being walked.
    std::vector<std::shared_ptr<Timer>> ended;
    for (auto& timer : mTimers) {
        if (!timer->owner.alive()) {
            ended.push_back(std::move(timer));
        } else if (timer->due <= now) {
            due.push_back(timer);
        }
    }
    std::erase(mTimers, nullptr);
    // Stable, so that timers due at the same moment run in the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });

    // A timer that one of these callbacks schedules is not in `due`, so even with no delay it
    // waits for the next turn.
    for (const auto& timer : due) {
        // Copied, because a timer that runs once loses its owner below, before its callback is
        // called. If an earlier callback cancelled this timer, the copy is dead as well and the
        // call is skipped.
        const Lifetime owner = timer->owner;
        if (timer->interval) {
            // Ticks missed during a stall are not made up for.
            timer->due += *timer->interval;
            // With an interval of 100 ms, a tick due at 1000 ms is next due at 1100 if it runs at
            // 1030, but at 1450 if it runs at 1350.
            if (timer->due <= now) timer->due = now + *timer->interval;
        } else {
            timer->owner = {};
        }
        owner.ifAlive(timer->callback);
    }
}

void EventLoop::finishJobs() {
    for (std::size_t i = 0; i < mJobs.size();) {
        if (mJobs[i].work.wait_for(0s) != std::future_status::ready) {
            ++i;
            continue;
        }
        // Taken out of the list first, since `done` may start another job and so move the list's
        // memory. The index stays, as the next job has slid into this place.
        Job job = std::move(mJobs[i]);
        mJobs.erase(mJobs.begin() + static_cast<std::ptrdiff_t>(i));
        job.work.get();
        job.owner.ifAlive(job.done);
    }
}

void EventLoop::pollSources() {
    std::erase_if(mSources, [](const Source& entry) { return !entry.lifetime.alive(); });
    // By position, since a poll may add a source.
    for (std::size_t i = 0, count = mSources.size(); i < count; ++i) {
        // A copy, since a reference would dangle if the poll made the list grow. Sources added
        // meanwhile lie beyond `count` and wait for the next turn.
        const Source entry = mSources[i];
        entry.lifetime.ifAlive([&] { entry.source->poll(); });
    }
}

// Each round empties the list before freeing its objects, and repeats for those that their
// destructors add.
void EventLoop::releaseHeldObjects() {
    while (!mHeld.empty()) std::exchange(mHeld, {});
}

}  // namespace platform
