#include "tools/server/net/turns.h"

#include <algorithm>
#include <iterator>

namespace server {

Turns::Turns(std::size_t workers, std::size_t waiting) : mWaiting(waiting) {
    for (std::size_t worker = 0; worker < workers; ++worker) mWorkers.emplace_back([this] { work(); });
}

Turns::~Turns() {
    stop();
}

bool Turns::submit(const std::string& address, const std::string& session, Job job) {
    const std::scoped_lock lock(mMutex);
    if (mStopping) return false;
    Address& source = mAddresses[address];
    const bool wasIdle = source.turns.empty();
    std::deque<Job>& jobs = source.sessions[session];
    if (jobs.size() >= mWaiting) {
        if (jobs.empty()) source.sessions.erase(session);
        if (source.sessions.empty() && !source.working) mAddresses.erase(address);
        return false;
    }
    if (jobs.empty()) source.turns.push_back(session);
    jobs.push_back(std::move(job));
    if (wasIdle && !source.working) {
        mReady.push_back(address);
        mReadyChanged.notify_one();
    }
    return true;
}

std::vector<Turns::Job> Turns::stop() {
    {
        const std::scoped_lock lock(mMutex);
        mStopping = true;
    }
    mReadyChanged.notify_all();
    for (std::thread& worker : mWorkers) worker.join();
    mWorkers.clear();

    std::vector<Job> waiting;
    for (auto& [address, source] : mAddresses) {
        for (auto& [session, jobs] : source.sessions) std::ranges::move(jobs, std::back_inserter(waiting));
    }
    mAddresses.clear();
    mReady.clear();
    return waiting;
}

void Turns::work() {
    std::unique_lock lock(mMutex);
    while (true) {
        mReadyChanged.wait(lock, [this] { return mStopping || !mReady.empty(); });
        if (mStopping) return;

        const std::string address = std::move(mReady.front());
        mReady.pop_front();
        Address& source = mAddresses.at(address);
        const std::string session = std::move(source.turns.front());
        source.turns.pop_front();
        std::deque<Job>& jobs = source.sessions.at(session);
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        if (jobs.empty()) {
            source.sessions.erase(session);
        } else {
            source.turns.push_back(session);
        }
        source.working = true;

        lock.unlock();
        job();
        lock.lock();

        // The address is found again, since others may have changed the map meanwhile.
        Address& done = mAddresses.at(address);
        done.working = false;
        if (!done.turns.empty()) {
            mReady.push_back(address);
            mReadyChanged.notify_one();
        } else if (done.sessions.empty()) {
            mAddresses.erase(address);
        }
    }
}

}  // namespace server
