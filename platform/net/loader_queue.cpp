#include "platform/net/loader_queue.h"

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

/// A file that is done is noticed only in the next turn, so a narrow queue would wait for frames.
constexpr std::size_t MAX_RUNNING = 8;

/// Calls a copy of `callback`, which may destroy the queue that holds it.
template <class Function, class... Arguments>
void report(Function callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

void LoaderQueue::load() {
    if (mWaiting.empty()) post(*this, [this] { reportProgress(); });
    startWaitingItems();
}

double LoaderQueue::progress() const {
    const std::size_t total = mWaiting.size() + mRunning + mDone;
    return total == 0 ? 1 : static_cast<double>(mDone) / static_cast<double>(total);
}

void LoaderQueue::startWaitingItems() {
    for (; !mWaiting.empty() && mRunning < MAX_RUNNING; mWaiting.pop_front()) {
        const LoadItem& item = mWaiting.front();
        ++mRunning;
        loadContent(*this, item.url, item.kind,
                    [this, item](const LoadResult& result) { handleItem(item, result); });
    }
}

void LoaderQueue::handleItem(const LoadItem& item, const LoadResult& result) {
    --mRunning;
    ++mDone;
    startWaitingItems();

    const Lifetime self(*this);
    report(onItem, item, result);
    if (self.alive()) reportProgress();
}

void LoaderQueue::reportProgress() {
    const Lifetime self(*this);
    report(onProgress, progress());
    if (self.alive() && mRunning == 0) report(onComplete);
}

}  // namespace platform
