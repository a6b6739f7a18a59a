#pragma once

#include <deque>

#include "platform/net/loader.h"

namespace platform {

struct LoadItem {
    std::string name;
    std::string url;
    ContentKind kind = ContentKind::Raw;
};

/// Loads a list of files from the front, a few at a time, and goes on past those that fail.
/// Destroying the queue cancels what is left; any of its callbacks may do so.
class LoaderQueue : public Owner {
public:
    void prepend(LoadItem item) { mWaiting.push_front(std::move(item)); }

    /// Starts loading. Nothing is reported before the next turn of the loop, even for an empty queue.
    void load();

    /// From 0 to 1, with every file weighing the same.
    double progress() const;

    /// For each file, loaded or not; `progress` already counts it.
    std::function<void(const LoadItem&, const LoadResult&)> onItem;
    std::function<void(double progress)> onProgress;
    Callback onComplete;

private:
    void startWaitingItems();
    void handleItem(const LoadItem& item, const LoadResult& result);
    void reportProgress();

    std::deque<LoadItem> mWaiting;
    std::size_t mRunning = 0;
    std::size_t mDone = 0;
};

}  // namespace platform
