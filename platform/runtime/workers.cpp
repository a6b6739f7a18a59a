/*
 * Runs jobs on threads that are started only when too few are waiting, and are then reused. The
 * queue, the waiting count and the ending flag are shared under mMutex.
 */
#include "platform/runtime/workers.h"

namespace platform {

Workers::~Workers() {
    {
        const std::scoped_lock lock(mMutex);
        mEnding = true;
    }
    mWake.notify_all();
    mThreads.clear();
}

std::future<void> Workers::run(Callback work) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    const std::scoped_lock lock(mMutex);
    mQueue.push_back(std::move(task));
    // A thread that has been woken but has not yet taken its job still counts as waiting.
    if (mQueue.size() > mWaiting) {
        mThreads.emplace_back([this] { serve(); });
    } else {
        mWake.notify_one();
    }
    return done;
}

void Workers::serve() {
    std::unique_lock lock(mMutex);
    while (true) {
        ++mWaiting;
        mWake.wait(lock, [this] { return mEnding || !mQueue.empty(); });
        --mWaiting;
        // Ending alone does not stop a thread: jobs still queued are run first.
        if (mQueue.empty()) return;
        std::packaged_task<void()> task = std::move(mQueue.front());
        mQueue.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace platform
