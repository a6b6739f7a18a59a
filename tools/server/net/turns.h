#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// Works through jobs on a few threads, in fair turns. Each session has at most one job in work and each
/// address half the workers; the addresses take turns, and so do the sessions of one address. So a source's
/// jobs never stand before another's more than one at a time, however many it sends. An address is whatever
/// the caller groups sessions by, such as the network address or the player.
class Turns {
public:
    /// One turn of a job's work: true when it needs another, which it waits for behind the others.
    using Job = std::function<bool()>;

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
    struct Session {
        std::deque<Job> waiting;
        bool working = false;
    };

    struct Address {
        std::map<std::string, Session> sessions;
        /// The sessions with jobs waiting, in the order of their turns.
        std::deque<std::string> turns;
        std::size_t working = 0;
    };

    struct Turn {
        std::string address;
        std::string session;
        Job job;
    };

    /// The next job that may be worked on, which is taken from its queue.
    std::optional<Turn> take();
    /// Puts the job back in its session's queue when it needs another turn.
    void finish(Turn& turn, bool needsAnother);
    void work();

    /// The most jobs that one session may have waiting.
    std::size_t mMostWaiting;
    /// Fewer than the workers, when there are several, so that one address never has all of them.
    std::size_t mMostAtOnce;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::map<std::string, Address> mAddresses;
    /// The addresses with jobs waiting, in the order of their turns.
    std::deque<std::string> mTurns;
    bool mStopping = false;
    std::vector<std::thread> mWorkers;
};

}  // namespace server
