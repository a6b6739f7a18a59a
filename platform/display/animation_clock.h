#pragma once

#include "platform/display/display_object.h"
#include "platform/runtime/clock.h"

namespace platform {

/// Calls `advanceTime` of its objects once a frame while the engine runs. It keeps none of them alive,
/// and forgets those that are disposed of.
class AnimationClock {
public:
    /// Adding an object twice adds it once.
    void add(DisplayObject& object);
    void remove(const DisplayObject& object);
    bool contains(const DisplayObject& object) const;

    void advance();

private:
    struct Entry {
        Lifetime lifetime;
        DisplayObject* object;
    };

    std::vector<Entry> mEntries;
    Microseconds mLastFrame{};
};

AnimationClock& animationClock();

}  // namespace platform
