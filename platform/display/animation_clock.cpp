#include "platform/display/animation_clock.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

/// After a stall or a pause, animations go on from where they were.
constexpr Microseconds LONGEST_STEP = 100ms;

}  // namespace

void AnimationClock::add(DisplayObject& object) {
    if (!contains(object)) mEntries.push_back({object, &object});
}

void AnimationClock::remove(const DisplayObject& object) {
    for (Entry& entry : mEntries) {
        if (entry.object == &object) entry.lifetime = {};
    }
}

bool AnimationClock::contains(const DisplayObject& object) const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&](const Entry& entry) { return entry.lifetime.belongsTo(object); });
}

void AnimationClock::advance() {
    const Microseconds now = eventLoop().clock().elapsed();
    const std::chrono::duration<double> step = std::min(now - std::exchange(mLastFrame, now), LONGEST_STEP);

    std::erase_if(mEntries, [](const Entry& entry) { return !entry.lifetime.alive(); });
    // By position, since a step may add an object.
    for (std::size_t i = 0, count = mEntries.size(); i < count; ++i) {
        const Entry entry = mEntries[i];
        entry.lifetime.ifAlive([&] { entry.object->advanceTime(step.count()); });
    }
}

AnimationClock& animationClock() {
    return perRun<AnimationClock>();
}

}  // namespace platform
