/*
 * Holds the one current run, its services and the free functions that reach its loop. Services sit
 * in slots in the order they were first provided, and the destructor takes them down from the
 * back. The run stays current until the last slot is gone, so destructors may still call
 * Runtime::current.
 */
#include "platform/runtime/runtime.h"

#include <stdexcept>

namespace platform {

namespace {

Runtime* sCurrent = nullptr;

// The list is made on first use, because a static ResetAfterRun in another source file may
// register before this file's own statics are initialised.
std::vector<Callback>& resets() {
    static std::vector<Callback> sResets;
    return sResets;
}

}  // namespace

Runtime::Runtime(const Clock& clock, RuntimeSettings settings)
    : mSettings(std::move(settings)), mLoop(clock), mRandom(mSettings.seed) {
    if (sCurrent) throw std::logic_error("A run is already under way");
    sCurrent = this;
}

Runtime::~Runtime() {
    mLoop.clear();
    for (const Callback& reset : resets()) reset();
    while (!mSlots.empty()) {
        // Taken out first, since its destructor may look for the others.
        std::shared_ptr<void> newest = std::move(mSlots.back().object);
        mSlots.pop_back();
        newest.reset();
        // A destructor may have scheduled something on the loop, which is dropped before the next
        // object goes.
        mLoop.clear();
    }
    sCurrent = nullptr;
}

Runtime& Runtime::current() {
    if (!sCurrent) throw std::logic_error("No run is under way");
    return *sCurrent;
}

void Runtime::store(std::type_index type, std::shared_ptr<void> object) {
    for (Slot& slot : mSlots) {
        if (slot.type != type) continue;
        // The slot keeps its place in the teardown order. After the swap the old object is
        // released with the parameter, when lookups already find the new one.
        slot.object.swap(object);
        return;
    }
    mSlots.push_back({type, std::move(object)});
}

void* Runtime::lookUp(std::type_index type) const {
    for (const Slot& slot : mSlots) {
        if (slot.type == type) return slot.object.get();
    }
    return nullptr;
}

void ResetAfterRun::add(Callback reset) {
    resets().push_back(std::move(reset));
}

Milliseconds runTime() {
    return std::chrono::duration_cast<Milliseconds>(eventLoop().clock().elapsed());
}

Milliseconds calendarTime() {
    return eventLoop().clock().sinceEpoch();
}

TimerId setTimeout(const Owner& owner, Milliseconds delay, Callback callback) {
    return eventLoop().schedule(owner, delay, false, std::move(callback));
}

TimerId setInterval(const Owner& owner, Milliseconds interval, Callback callback) {
    return eventLoop().schedule(owner, interval, true, std::move(callback));
}

void clearTimer(TimerId timer) {
    eventLoop().cancel(timer);
}

void post(const Owner& owner, Callback callback) {
    setTimeout(owner, 0ms, std::move(callback));
}

}  // namespace platform
