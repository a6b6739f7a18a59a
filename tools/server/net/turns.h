#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// Works through jobs on a few threads, in fair turns: each address has at most one job in work, the
/// addresses take turns, and so do the sessions of one address. So a source's jobs never stand before
/// another's more than one at a time, however many it sends.
class Turns {
public:
    using Job = std::function<void()>;

    /// `waiting` is the most jobs that one session may have waiting.
    Turns(std::size_t workers, std::size_t waiting);
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;
    ~Turns();

    /// False, and the job is not taken, when the session has its most jobs waiting already.
    bool submit(const std::string& address, const std::string& session, Job job);
    /// Finishes the jobs in work, and hands back those that wait, which are never done.
    std::vector<Job> stop();

private:
    struct Address {
        std::map<std::string, std::deque<Job>> sessions;
        /// The sessions with jobs waiting, in the order of their turns.
        std::deque<std::string> turns;
        bool working = false;
    };

    void work();

    std::size_t mWaiting;
    std::mutex mMutex;
    std::condition_variable mReadyChanged;
    std::map<std::string, Address> mAddresses;
    /// The addresses with jobs waiting and none in work, in the order of their turns.
    std::deque<std::string> mReady;
    bool mStopping = false;
    std::vector<std::thread> mWorkers;
};

}  // namespace server
