#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/owner.h"

namespace platform {

/// Threads for background work, which wait for the next job once they have done one. Starting a thread
/// waits for the dynamic loader's lock, which it holds while it loads a library, and the graphics driver
/// loads for as long as the game takes to start; a thread that is already there starts the work at once.
class Workers {
public:
    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Waits until all the work given has been done.
    ~Workers();

    /// Runs `work` on a waiting thread, or on a new one when all are busy.
    std::future<void> run(Callback work);

private:
    void serve();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::packaged_task<void()>> mQueue;
    std::size_t mWaiting = 0;
    bool mEnding = false;
    /// Last, so that the threads end before what they use.
    std::vector<std::jthread> mThreads;
};

}  // namespace platform
