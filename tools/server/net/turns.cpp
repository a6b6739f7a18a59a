/*
 * Runs queued jobs on worker threads that loop in `work`: `take` picks a job, it runs with the
 * lock released, and `finish` queues it again or lets it go. `mMutex` guards the queues and
 * counts. Under it, an address stands in `mTurns` once while any of its sessions has a job
 * waiting, and a session stands once in its address's `turns` while its own queue is not empty.
 */
#include "tools/server/net/turns.h"

#include <algorithm>
#include <iterator>

namespace server {
namespace {

/// Moves the entry to the back, or takes it away when it has nothing more to wait for.
void passOn(std::deque<std::string>& turns, std::deque<std::string>::iterator turn, bool waits) {
    // The name is moved out first because erasing destroys the entry. The caller's iterators into
    // the deque are invalid afterwards.
    std::string name = std::move(*turn);
    turns.erase(turn);
    if (waits) turns.push_back(std::move(name));
}

}  // namespace

Turns::Turns(std::size_t workers, std::size_t waiting)
    : mMostWaiting(waiting), mMostAtOnce(std::max<std::size_t>(1, workers / 2)) {
    for (std::size_t worker = 0; worker < workers; ++worker) mWorkers.emplace_back([this] { work(); });
}

Turns::~Turns() {
    stop();
}

bool Turns::submit(const std::string& address, const std::string& session, Job job) {
    {
        const std::scoped_lock lock(mMutex);
        if (mStopping) return false;
        Address& source = mAddresses[address];
        Session& own = source.sessions[session];
        if (own.waiting.size() >= mMostWaiting) {
            // With a limit of zero, the lookups above may just have created these entries, and
            // nothing else would remove them.
            if (own.waiting.empty() && !own.working) source.sessions.erase(session);
            if (source.sessions.empty()) mAddresses.erase(address);
            return false;
        }
        if (source.turns.empty()) mTurns.push_back(address);
        if (own.waiting.empty()) source.turns.push_back(session);
        own.waiting.push_back(std::move(job));
    }
    mChanged.notify_one();
    return true;
}

std::vector<Turns::Job> Turns::stop() {
    {
        const std::scoped_lock lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    // Joining comes before collecting, so a job in work that asks for another turn is back in its
    // queue by then and is handed out with the rest. A second call finds no workers and returns
    // nothing.
    for (std::thread& worker : mWorkers) worker.join();
    mWorkers.clear();

    std::vector<Job> waiting;
    for (auto& [address, source] : mAddresses) {
        for (auto& [session, own] : source.sessions)
            std::ranges::move(own.waiting, std::back_inserter(waiting));
    }
    mAddresses.clear();
    mTurns.clear();
    return waiting;
}

std::optional<Turns::Turn> Turns::take() {
    for (auto address = mTurns.begin(); address != mTurns.end(); ++address) {
        Address& source = mAddresses.at(*address);
        // An address or session that is passed over keeps its place, so it comes first again once
        // it is free.
        if (source.working >= mMostAtOnce) continue;
        const auto session = std::ranges::find_if(
            source.turns, [&](const std::string& name) { return !source.sessions.at(name).working; });
        if (session == source.turns.end()) continue;

        Turn turn{.address = *address, .session = *session};
        Session& own = source.sessions.at(*session);
        turn.job = std::move(own.waiting.front());
        own.waiting.pop_front();
        own.working = true;
        ++source.working;
        // The session moves before the address, whose own place depends on whether any session is
        // left. With two jobs in s and one in t, the order s, t becomes t, s after s is taken.
        passOn(source.turns, session, !own.waiting.empty());
        passOn(mTurns, address, !source.turns.empty());
        return turn;
    }
    return std::nullopt;
}

void Turns::finish(Turn& turn, bool needsAnother) {
    // A session keeps its entry while it works, even with an empty queue, so both lookups succeed.
    Address& source = mAddresses.at(turn.address);
    Session& own = source.sessions.at(turn.session);
    own.working = false;
    --source.working;
    if (needsAnother) {
        if (source.turns.empty()) mTurns.push_back(turn.address);
        if (own.waiting.empty()) source.turns.push_back(turn.session);
        // The job goes to the front, so a session's jobs stay in order. This ignores the limit:
        // with four waiting and one in work, five may wait.
        own.waiting.push_front(std::move(turn.job));
        return;
    }
    if (own.waiting.empty()) source.sessions.erase(turn.session);
    if (source.sessions.empty()) mAddresses.erase(turn.address);
}

void Turns::work() {
    std::unique_lock lock(mMutex);
    while (true) {
        std::optional<Turn> turn;
        // Stopping is tested first, so that no job is taken from its queue and then dropped.
        mChanged.wait(lock, [&] { return mStopping || (turn = take()); });
        if (mStopping) return;

        lock.unlock();
        const bool needsAnother = turn->job();
        lock.lock();
        finish(*turn, needsAnother);
        // A session or an address that was held back may go on now.
        mChanged.notify_all();
    }
}

}  // namespace server
